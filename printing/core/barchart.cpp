/*
 * Computes the rectangles of a count chart, leaving all drawing to the caller.
 */
#include "barchart.h"

#include <algorithm>

std::vector<ChartBar> LayOutBars(const std::vector<std::pair<QString, int>> &counts, const QRectF &area,
                                 double textHeight)
{
    std::vector<ChartBar> bars;
    if (counts.empty() || area.isEmpty())
        return bars;
    // Starting at 1 keeps the division defined when every count is 0 or negative; negative counts
    // get no height.
    int largest = 1;
    for (const auto &[label, count] : counts)
        largest = std::max(largest, count);
    const double slot = area.width() / double(counts.size());
    // A little room between the bars, and between the text and the bars.
    const double gap = std::min(slot * 0.2, textHeight);
    // With an area 1000 wide from top 0 to bottom 600, 4 counts and textHeight 100: slot 250, gap
    // 50, base 475, tallest 350, so a count of 2 out of a largest 4 is 175 tall.
    const double base = area.bottom() - textHeight - gap / 2;
    const double tallest = std::max(0.0, base - area.top() - textHeight - gap / 2);
    double left = area.left();
    for (const auto &[label, count] : counts) {
        const double height = tallest * std::max(count, 0) / largest;
        const QRectF bar(left + gap / 2, base - height, slot - gap, height);
        bars.push_back({label, count, bar, QRectF(left, bar.top() - textHeight - gap / 2, slot, textHeight),
                        QRectF(left, base + gap / 2, slot, textHeight)});
        left += slot;
    }
    return bars;
}
