/*
 * Holds a list of letter counts and paints them as bars on a white, outlined field. LayOutBars
 * places each bar, its count above it and its letter below it. Counts change only through
 * setCounts, which also refreshes the accessible description that a screen reader reads.
 */
#include "letterchart.h"

#include "barchart.h"
#include "controls.h"

#include <QPainter>

namespace {
// The bars in the colour of the grader's large letter.
const QColor kBars(0, 0, 192);
} // namespace

LetterChart::LetterChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Chart"));
    setFont(DesignFont(QStringLiteral("Arial"), 10, true));
    setAccessibleName(tr("Letter grades of the class"));
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LetterChart::setCounts(std::vector<LetterCount> counts)
{
    // Equal counts return early, so a repeated update with the same data neither repaints nor
    // resets the description.
    if (counts == m_counts)
        return;
    m_counts = std::move(counts);
    setAccessibleDescription(countsText());
    update();
}

QString LetterChart::countsText() const
{
    QStringList parts;
    for (const LetterCount &c : m_counts)
        parts << tr("%1: %2").arg(c.letter).arg(c.count);
    return parts.join(QStringLiteral(", "));
}

void LetterChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    std::vector<std::pair<QString, int>> counts;
    for (const LetterCount &c : m_counts)
        counts.emplace_back(c.letter, c.count);
    const QFontMetrics metrics(font());
    const QRectF area = QRectF(rect()).adjusted(6, 6, -6, -6);
    p.setPen(Qt::black);
    for (const ChartBar &bar : LayOutBars(counts, area, metrics.height())) {
        p.fillRect(bar.bar, kBars);
        p.drawText(bar.above, Qt::AlignCenter, QString::number(bar.count));
        // A letter wider than the space below its bar, less two pixels, is cut off with an
        // ellipsis at the right.
        const int room = int(bar.below.width()) - 2;
        p.drawText(bar.below, Qt::AlignCenter, metrics.elidedText(bar.label, Qt::ElideRight, room));
    }
}
