// What a teacher can do with a grade list beyond reading it, from its
// context menu or by key: copy the selected row or all rows for a
// spreadsheet, save the grade card as a PDF or the list as CSV, and print
// the grade card on a printer of their choosing. Both lists (the grader
// window's and the grade card's) offer them.
#pragma once

struct AppContext;
class QTreeView;

namespace GradeListCommands {
void AddTo(AppContext &ctx, QTreeView *list);
} // namespace GradeListCommands
