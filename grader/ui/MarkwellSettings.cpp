/*
 * Registers the grade settings file among the program's settings files, saves it, loads it and
 * paints the loaded colour over the grader windows. The registered writer captures ctx by
 * reference, so it serialises the scale and colour as they are at the moment it runs. Loading
 * copies them back only when ReadGradeSettings accepts the bytes, then loads the grade options and
 * spreads the colour.
 */
#include "MarkwellSettings.h"

#include "colortargets.h"
#include "context.h"
#include "frmCard.h"
#include "frmMake.h"
#include "gradeoptionsfile.h"
#include "gradesettingsformat.h"
#include "titles.h"

#include <QCoreApplication>

namespace MarkwellSettings {

const QString kFile = QStringLiteral("\\MarkwellSettings\\Settings.txt");

void Register(AppContext &ctx)
{
    ctx.settingsFiles.add(kFile,
                          [&ctx] {
                              return WriteGradeSettings({ctx.grader.backColor, ctx.grader.scale});
                          },
                          {Titles::kGrader, QT_TRANSLATE_NOOP("SettingsFiles", "The grade settings"),
                           QT_TRANSLATE_NOOP("SettingsFiles", "letter grades and background color")});
    // The grade options file is registered together with this one.
    GradeOptionsFile::Register(ctx);
}

Saved SaveGradeSettings(AppContext &ctx) { return SaveSettingsFile(ctx, kFile, ctx.windows.find<frmMake>()); }

void LoadGradeSettings(AppContext &ctx)
{
    LoadSettingsFile(ctx, kFile, [&ctx](const QByteArray &bytes) {
        const auto settings = ReadGradeSettings(bytes);
        // A file that is not accepted leaves the scale and colour in memory untouched.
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
    // find, not get: a window that is not open is not made just to be painted.
    if (auto *make = ctx.windows.find<frmMake>())
        make->SetBackColor(color);
    // Shared even when no grader window is open.
    ctx.SharedBackColor = color;
    if (auto *card = ctx.windows.find<frmCard>())
        card->SetBackColor(color);
    auto *about = ctx.windows.findAs<GraderColorTarget>(WindowId::About);
    auto *letters = ctx.windows.findAs<GraderColorTarget>(WindowId::LetterGrade);
    for (GraderColorTarget *window : {about, letters})
        if (window)
            window->SetWindowColor(color);
    for (GraderColorTarget *window : {about, letters})
        if (window)
            window->SetLabelColors(color);
}

void SaveAndReload(AppContext &ctx)
{
    // When nothing was written, only the colour in memory is spread again.
    if (SaveGradeSettings(ctx) == Saved::Written)
        LoadGradeSettings(ctx);
    else
        ApplyGradeColor(ctx);
}

} // namespace MarkwellSettings
