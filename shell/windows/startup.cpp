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
#include "TeachingTimer.h"

#include <QPushButton>

void DefineWindows(AppContext &ctx)
{
    WindowRegistry &w = ctx.windows;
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
