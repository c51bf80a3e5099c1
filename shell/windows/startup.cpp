#include "startup.h"

#include "context.h"
#include "frmAbout.h"
#include "frmCard.h"
#include "frmClass.h"
#include "frmLetterGrade.h"
#include "frmMake.h"
#include "frmMenu.h"
#include "frmSound.h"
#include "MarkwellSettings.h"
#include "Settings.h"
#include "sharedkeys.h"
#include "TeachingTimer.h"

#include <QCoreApplication>
#include <QPushButton>

void DefineWindows(AppContext &ctx)
{
    WindowRegistry &w = ctx.windows;
    w.onCreated([&ctx](WindowId, QWidget *window) { AddSharedKeys(ctx, window); });
    w.define<frmMenu>(ctx);
    w.define<frmAbout>(ctx);
    w.define<frmMake>(ctx);
    w.define<frmLetterGrade>(ctx);
    w.define<frmCard>(ctx);
    w.define<TeachingTimer>(ctx);
    w.define<frmSound>(ctx);
    w.define<frmClass>(ctx);
    MarkwellSettings::Register(ctx);
    Settings::Register(ctx);
}

void StartQuillbox(AppContext &ctx)
{
    ctx.windows.show<frmMenu>();
    ctx.windows.get<frmMenu>().cmdTimer->setFocus();
    ctx.TellWhatWaits(&ctx.windows.get<frmMenu>());
}

// Ends at once, without any window's closing steps, but with every
// settings file that differs from memory written first, and a class with
// changes not yet saved asked about. When a file cannot be written, or the
// teacher keeps the class, Quillbox stays open, so that nothing is lost.
void EndQuillbox(AppContext &ctx)
{
    QWidget *owner = ctx.windows.exists(WindowId::Menu) ? &ctx.windows.get<frmMenu>() : nullptr;
    if (ClassMayEnd(ctx) && SaveChangedSettingsFiles(ctx, WhileSaving::Running, TellBy::Box, owner))
        QCoreApplication::exit(0);
}
