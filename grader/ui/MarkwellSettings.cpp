#include "MarkwellSettings.h"

#include "colortargets.h"
#include "context.h"
#include "frmCard.h"
#include "frmMake.h"
#include "gradeoptionsfile.h"
#include "gradesettingsformat.h"

#include <QCoreApplication>

namespace MarkwellSettings {

const QString kFile = QStringLiteral("\\MarkwellSettings\\Settings.txt");

void Register(AppContext &ctx)
{
    ctx.settingsFiles.add(kFile,
                          [&ctx] {
                              return WriteGradeSettings({ctx.grader.backColor, ctx.grader.scale});
                          },
                          {QStringLiteral("Markwell 3.0"), QT_TRANSLATE_NOOP("SettingsFiles", "The grade settings"),
                           QT_TRANSLATE_NOOP("SettingsFiles", "letter grades and background color")});
    GradeOptionsFile::Register(ctx);
}

Saved SaveGradeSettings(AppContext &ctx)
{
    QWidget *owner = ctx.windows.exists(WindowId::Make) ? &ctx.windows.get<frmMake>() : nullptr;
    return SaveSettingsFile(ctx, kFile, owner);
}

void LoadGradeSettings(AppContext &ctx)
{
    LoadSettingsFile(ctx, kFile, [&ctx](const QByteArray &bytes) {
        const auto settings = ReadGradeSettings(bytes);
        if (!settings)
            return false;
        ctx.grader.scale = settings->scale;
        ctx.grader.backColor = settings->backColor;
        return true;
    });
    // The options are in memory before the windows that show them are made.
    GradeOptionsFile::Load(ctx);
    ApplyGradeColor(ctx);
}

void ApplyGradeColor(AppContext &ctx)
{
    const qint32 color = ctx.grader.backColor;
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

void SaveAndReload(AppContext &ctx)
{
    if (SaveGradeSettings(ctx) == Saved::Written)
        LoadGradeSettings(ctx);
    else
        ApplyGradeColor(ctx);
}

} // namespace MarkwellSettings
