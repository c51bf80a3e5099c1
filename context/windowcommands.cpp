/*
 * Builds the Help, Website and Exit actions that several windows share: each is made by Command
 * and then turned into a toolbar button by AsButton, the window supplying what differs.
 */
#include "windowcommands.h"

#include "context.h"
#include "controls.h"
#include "ShellActions.h"

#include <QAction>
#include <QCoreApplication>

namespace WindowCommands {

QAction *Help(AppContext &ctx, QWidget *window, const QString &toolTip)
{
    // ctx is captured by reference, so it must outlive the window's actions; F1 is the shortcut.
    QAction *help = Command(
        window, "Help", QCoreApplication::translate("WindowCommands", "Help"),
        [&ctx, window] { ShellActions::ShowHelpFile(ctx.platform, window); }, Qt::Key_F1);
    return AsButton(help, QStringLiteral("Help"), Art::Help, toolTip);
}

QAction *Website(AppContext &ctx, QWidget *window, std::function<void()> first)
{
    QAction *website
        = Command(window, "Website", QCoreApplication::translate("WindowCommands", "Website"), [&ctx, window, first] {
              // An empty first is skipped; otherwise it runs before the site or the help opens.
              if (first)
                  first();
              WebPages::OpenMakerWebsite(ctx, window);
          });
    return AsButton(website, QStringLiteral("Website"), Art::Website,
                    QCoreApplication::translate("WindowCommands", "Corvane Website"));
}

QAction *Exit(QWidget *window, std::function<void()> exit)
{
    return AsButton(Command(window, "Exit", QCoreApplication::translate("WindowCommands", "Exit"), std::move(exit)),
                    QStringLiteral("Exit"), Art::Exit, QCoreApplication::translate("WindowCommands", "Exit"));
}

} // namespace WindowCommands
