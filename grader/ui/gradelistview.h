// The grade lists as the windows show them. Each column keeps its design
// width unless what it holds needs more: a figure column grows to its
// widest figure; the letter column grows to the longest letter of the
// scale, into the room the list has to spare and then into what the figure
// columns can give up, but never so far that the list scrolls sideways. A
// letter that still does not fit is cut short with "...", whole in its
// tooltip. With short letters and figures nothing changes.
#pragma once

#include <initializer_list>

class GradeListModel;
class GradeRows;
class QFont;
class QTreeView;
class QWidget;

QTreeView *MakeGradeList(QWidget *parent, const QFont &font, GradeListModel *model,
                         std::initializer_list<int> widthsTwips);

// Fills the list with the rows and fits its columns to them.
void ShowGradeRows(QTreeView *list, const GradeRows &rows);
