#include "sharedkeys.h"

#include "context.h"
#include "ShellActions.h"
#include "startup.h"

#include <QAction>

void AddSharedKeys(AppContext &ctx, WindowId id, QWidget *window)
{
    // One Quit for the whole program, heard in any of its windows (the help
    // viewer too) while one of these shows.
    auto *quit = ctx.windows.findChild<QAction *>(QStringLiteral("actQuit"));
    if (!quit) {
        quit = new QAction(&ctx.windows);
        quit->setObjectName(QStringLiteral("actQuit"));
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        quit->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(quit, &QAction::triggered, &ctx.windows, [&ctx] { EndQuillbox(ctx); });
    }
    window->addAction(quit);

    // The grader window's Help menu, the timer's own keys and the Class
    // window's Help command have F1 already.
    if (id == WindowId::Make || id == WindowId::Timer || id == WindowId::Class)
        return;
    auto *help = new QAction(window);
    help->setObjectName(QStringLiteral("actHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(help, &QAction::triggered, window,
                     [&ctx, window] { ShellActions::ShowHelpFile(ctx.platform, window); });
    window->addAction(help);
}
