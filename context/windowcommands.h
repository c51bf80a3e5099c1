// The three commands several windows offer alike, as buttons of their
// toolbars (and, in the grader window, of its menus): Help (F1), Website and
// Exit. Each window gives what is its own: whose help the tooltip names,
// what goes before the website, how the window ends.
#pragma once

#include <functional>

struct AppContext;
class QAction;
class QString;
class QWidget;

namespace WindowCommands {
// Shows the help over the window.
QAction *Help(AppContext &ctx, QWidget *window, const QString &toolTip);
// Opens the maker's web site (without an address, the help's About
// Quillbox), once first has run when there is one.
QAction *Website(AppContext &ctx, QWidget *window, std::function<void()> first = {});
// The window's own way out.
QAction *Exit(QWidget *window, std::function<void()> exit);
} // namespace WindowCommands
