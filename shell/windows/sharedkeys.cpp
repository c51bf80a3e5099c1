#include "sharedkeys.h"

#include "context.h"
#include "startup.h"
#include "windowcommands.h"

#include <QAction>

void AddSharedKeys(AppContext &ctx, QWidget *window)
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

    // A window whose own Help command has F1 already keeps it.
    for (const QAction *own : window->findChildren<QAction *>())
        if (own->shortcut() == QKeySequence(Qt::Key_F1))
            return;
    window->addAction(WindowCommands::Help(ctx, window, {}));
}
