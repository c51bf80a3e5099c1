#include "colors.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {
const char *const kColorProperty = "quillboxBackColor";

QColor systemColor(int index)
{
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0: return p.color(QPalette::Dark);   // scroll bars
    case 1: return p.color(QPalette::Window); // desktop
    case 2:
    case 3: return p.color(QPalette::Highlight); // captions
    case 4:
    case 15: return p.color(QPalette::Button);         // menu, button face
    case 5: return p.color(QPalette::Base);            // window
    case 6: return p.color(QPalette::Shadow);          // window frame
    case 7: return p.color(QPalette::WindowText);      // menu text
    case 8: return p.color(QPalette::Text);            // window text
    case 9: return p.color(QPalette::HighlightedText); // caption text
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 16: return p.color(QPalette::Dark);            // button shadow
    case 17: return p.color(QPalette::PlaceholderText); // grey text
    case 18: return p.color(QPalette::ButtonText);
    case 20: return p.color(QPalette::Light);    // button highlight
    case 21: return p.color(QPalette::Shadow);   // 3-D dark shadow
    case 22: return p.color(QPalette::Midlight); // 3-D light
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Window);
    }
}
} // namespace

QColor ToQColor(qint32 value)
{
    const auto v = quint32(value);
    if (v & 0x80000000u)
        return systemColor(int(v & 0xFF));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 FromQColor(const QColor &color) { return RgbValue(color.red(), color.green(), color.blue()); }

void PaintBackground(QWidget *widget, qint32 value)
{
    const QColor c = ToQColor(value);
    QPalette p = widget->palette();
    // Only the widget's own background role changes (Base for a text box,
    // Button for an option), so that the boxes and lists on a painted
    // window keep their own colours.
    p.setColor(QPalette::Window, c);
    p.setColor(widget->backgroundRole(), c);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
    widget->setProperty(kColorProperty, value);
}

qint32 BackgroundOf(const QWidget *widget)
{
    const QVariant v = widget->property(kColorProperty);
    return v.isValid() ? v.toInt() : kButtonFace;
}
