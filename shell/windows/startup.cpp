#include "startup.h"

#include "context.h"
#include "frmAbout.h"
#include "frmCard.h"
#include "frmLetterGrade.h"
#include "frmMake.h"
#include "frmMenu.h"
#include "frmSound.h"
#include "sharedkeys.h"
#include "TeachingTimer.h"

#include <QCoreApplication>
#include <QPushButton>

void DefineWindows(AppContext &ctx)
{
    WindowRegistry &w = ctx.windows;
    w.onCreated([&ctx](WindowId id, QWidget *window) { AddSharedKeys(ctx, id, window); });
    w.define<frmMenu>(ctx);
    w.define<frmAbout>(ctx);
    w.define<frmMake>(ctx);
    w.define<frmLetterGrade>(ctx);
    w.define<frmCard>(ctx);
    w.define<TeachingTimer>(ctx);
    w.define<frmSound>(ctx);
}

void StartQuillbox(AppContext &ctx)
{
    ctx.windows.show<frmMenu>();
    ctx.windows.get<frmMenu>().cmdTimer->setFocus();
    ctx.TellWhatWaits(&ctx.windows.get<frmMenu>());
}

void EndQuillbox(AppContext &ctx)
{
    Q_UNUSED(ctx);
    QCoreApplication::exit(0);
}
