#include "cachedlabeltext.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

CachedLabelText::CachedLabelText(QObject *parent) : QObject(parent) { }

void CachedLabelText::watch(QLabel *label) { label->installEventFilter(this); }

bool CachedLabelText::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        if (auto *label = qobject_cast<QLabel *>(watched))
            return paint(*label);
    // Hidden (or the window minimised), the labels need no images; they
    // are made again at the next paint.
    if (event->type() == QEvent::Hide)
        m_images.clear();
    return QObject::eventFilter(watched, event);
}

// What QLabel paints for one line of plain text and nothing else: the
// text in its contents, aligned, in the colour its style takes from the
// palette (that of an inactive window while the window is inactive).
bool CachedLabelText::paint(QLabel &label)
{
    const QString text = label.text();
    if (text.isEmpty() || !GlyphImages::Holds(text) || !label.isEnabled() || label.textFormat() == Qt::RichText
        || label.wordWrap() || label.frameShape() != QFrame::NoFrame || label.frameWidth() != 0 || label.margin() != 0
        || label.indent() > 0 || label.testAttribute(Qt::WA_StyleSheet)
        || label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
        return false;
    QStyleOption option;
    option.initFrom(&label);
    const QBrush ink = option.palette.brush(label.foregroundRole());
    if (ink.style() != Qt::SolidPattern)
        return false;
    // QLabel aligns a text by the text's own direction, and a time has no
    // letter to make it right to left, whatever the window's layout.
    const QList<QGlyphRun> glyphs = GlyphImages::InRect(text, label.font(), &label, label.contentsRect(),
                                                        QStyle::visualAlignment(Qt::LeftToRight, label.alignment()));
    if (glyphs.isEmpty())
        return false;
    QPainter p(&label);
    return m_images.draw(p, glyphs, ink.color());
}
