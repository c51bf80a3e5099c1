#include "displaybox.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace {
// The blank a line edit keeps on each side of its text.
constexpr int kSideMargin = 2;
} // namespace

DisplayBox::DisplayBox(QWidget *parent, const QFont &design, double floorPoints)
    : QLineEdit(parent), m_design(design), m_floor(floorPoints)
{
    setFont(design);
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    connect(this, &QLineEdit::textChanged, this, [this] {
        fit();
        // A text wider than the box starts at its beginning ("-100", not "100").
        setCursorPosition(0);
    });
}

int DisplayBox::roomForText() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.width() - 2 * kSideMargin;
}

// As the line edit decides whether it must scroll: the text and one pixel.
bool DisplayBox::fits(const QFont &font) const
{
    return QFontMetricsF(font).horizontalAdvance(text()) + 1 <= roomForText();
}

void DisplayBox::fit()
{
    QFont font = m_design;
    if (!fits(font)) {
        // The width of a text follows its size closely: start near the
        // size that fits and step down from there.
        const double room = roomForText();
        const double wide = QFontMetricsF(font).horizontalAdvance(text());
        double points = std::max(m_floor, std::floor(font.pointSizeF() * room / wide * 4) / 4);
        font.setPointSizeF(points);
        while (!fits(font) && points > m_floor) {
            points = std::max(m_floor, points - 0.25);
            font.setPointSizeF(points);
        }
    }
    if (font != this->font())
        setFont(font);
    const bool elide = !fits(font);
    if (elide != m_elided || (elide && toolTip() != text())) {
        m_elided = elide;
        setToolTip(elide ? text() : QString());
        update();
    }
}

void DisplayBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    fit();
}

void DisplayBox::paintEvent(QPaintEvent *event)
{
    if (!m_elided) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QRect room = contents.adjusted(kSideMargin, 0, -kSideMargin, 0);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(room, Qt::AlignCenter, fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}
