// A bar chart of counts laid out in a rectangle: one bar a label, side by
// side in their order, their heights in proportion to the largest count,
// each count written over its bar and each label under it. The screen
// paints it and the printed page draws it from the same layout, in any
// unit (pixels, twips).
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

struct ChartBar {
    QString label;
    int count = 0;
    QRectF bar;   // empty (no height) for a count of 0
    QRectF above; // where its count is written
    QRectF below; // where its label is written
};

// textHeight: the height of a line of the chart's text, in the area's unit.
std::vector<ChartBar> LayOutBars(const std::vector<std::pair<QString, int>> &counts, const QRectF &area,
                                 double textHeight);
