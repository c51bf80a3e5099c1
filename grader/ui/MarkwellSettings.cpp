#include "MarkwellSettings.h"

#include "colortargets.h"
#include "context.h"
#include "frmCard.h"
#include "frmMake.h"
#include "gradeoptionsfile.h"
#include "gradesettingsformat.h"
#include "settingsio.h"

#include <QCoreApplication>
#include <QDir>

namespace MarkwellSettings {

const QString kFile = QStringLiteral("\\MarkwellSettings\\Settings.txt");

namespace {
const QString kTitle = QStringLiteral("Markwell 3.0");
}

bool SaveGradeSettings(AppContext &ctx)
{
    const QString path = ctx.platform.folder.settingsFile(kFile);
    const QString why
        = settingsio::replaceWholeFile(path, WriteGradeSettings({ctx.grader.backColor, ctx.grader.scale}));
    if (why.isEmpty())
        return true;
    QWidget *owner = ctx.windows.exists(WindowId::Make) ? &ctx.windows.get<frmMake>() : nullptr;
    ctx.platform.messages.show(
        owner,
        QCoreApplication::translate("MarkwellSettings", "The grade settings could not be saved to %1.\n%2")
            .arg(QDir::toNativeSeparators(path), why),
        kTitle, MessageIcon::Exclamation);
    return false;
}

void LoadGradeSettings(AppContext &ctx)
{
    const QString path = ctx.platform.folder.settingsToRead(kFile);
    const settingsio::FileRead file = settingsio::readSettingsFile(path);
    const auto settings
        = file.state == settingsio::FileRead::State::Read ? ReadGradeSettings(file.bytes) : std::nullopt;
    if (settings) {
        ctx.grader.scale = settings->scale;
        ctx.grader.backColor = settings->backColor;
    } else if (file.state != settingsio::FileRead::State::Missing) {
        // A missing file is simply written at the next save; one that is
        // there but cannot be read is kept for the teacher first.
        TellUnreadableSettings(ctx, path, kTitle,
                               QCoreApplication::translate("MarkwellSettings", "letter grades and background colour"));
    }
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
    if (SaveGradeSettings(ctx))
        LoadGradeSettings(ctx);
    else
        ApplyGradeColor(ctx);
}

} // namespace MarkwellSettings
