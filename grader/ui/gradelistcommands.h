// What a teacher can do with a grade list beyond reading it, from its
// context menu or by key: copy the selected row or all rows for a
// spreadsheet, save the grade card as a PDF or the list as CSV, and print
// the grade card on a printer of their choosing. Both lists (the grader
// window's and the grade card's) offer them; a window's menu offers the
// very same commands.
#pragma once

struct AppContext;
class QAction;
class QTreeView;

namespace GradeListCommands {
struct Commands {
    QAction *copy, *copyAll, *savePdf, *saveCsv, *print;
};
// The commands of a list, in its context menu and on its keys.
Commands AddTo(AppContext &ctx, QTreeView *list);
} // namespace GradeListCommands
