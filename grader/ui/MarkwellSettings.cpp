#include "MarkwellSettings.h"

#include "colors.h"
#include "context.h"
#include "colortargets.h"
#include "frmCard.h"
#include "frmMake.h"
#include "gradesettingsformat.h"
#include "settingsio.h"

#include <QDir>

namespace MarkwellSettings {

const QString kFile = QStringLiteral("\\MarkwellSettings\\Settings.txt");

void SaveGradeSettings(AppContext &ctx)
{
    GradeSettings settings;
    settings.backColor = BackgroundOf(&ctx.windows.get<frmMake>());
    settings.scale = ctx.grader.scale;
    const QString path = ctx.platform.folder.file(kFile);
    const QString why = settingsio::replaceWholeFile(path, WriteGradeSettings(settings));
    if (!why.isEmpty())
        ctx.platform.messages.show(&ctx.windows.get<frmMake>(),
                                   QStringLiteral("The grade settings could not be saved to %1.\n%2")
                                       .arg(QDir::toNativeSeparators(path), why),
                                   QStringLiteral("Markwell 3.0"), MessageIcon::Exclamation);
}

void LoadGradeSettings(AppContext &ctx)
{
    // Everything read stays local until it is applied: the grader window's
    // own load step runs a second load in the middle of this one.
    const auto bytes = settingsio::readWholeFile(ctx.platform.folder.file(kFile));
    const auto settings = bytes ? ReadGradeSettings(*bytes) : std::nullopt;
    if (!settings) {
        // A missing or damaged file keeps what is in memory; before any
        // scale was read that is the built-in default. The windows keep
        // their own colours, and the next save writes a sound file.
        const bool neverRead = std::all_of(ctx.grader.scale.begin(), ctx.grader.scale.end(),
                                           [](const GradeLine &l) { return l == GradeLine{}; });
        if (neverRead)
            ctx.grader.scale = DefaultScale();
        return;
    }
    ctx.grader.scale = settings->scale;
    const qint32 color = settings->backColor;
    ctx.windows.get<frmMake>().SetBackColor(color);
    ctx.SharedBackColor = color;
    ctx.windows.get<frmCard>().SetBackColor(color);
    auto &about = ctx.windows.as<GraderColorTarget>(WindowId::About);
    about.SetWindowColor(color);
    auto &letters = ctx.windows.as<GraderColorTarget>(WindowId::LetterGrade);
    letters.SetWindowColor(color);
    about.SetLabelColors(color);
    letters.SetLabelColors(color);
}

} // namespace MarkwellSettings
