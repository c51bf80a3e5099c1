#include "gradeoptionsfile.h"

#include "context.h"
#include "frmMake.h"
#include "settingsio.h"

#include <QCoreApplication>
#include <QDir>

namespace GradeOptionsFile {

const QString kFile = QStringLiteral("\\MarkwellSettings\\Options.txt");

namespace {
const QString kTitle = QStringLiteral("Markwell 3.0");

std::optional<GradeOptions> read(const settingsio::FileRead &file)
{
    return file.state == settingsio::FileRead::State::Read ? ReadGradeOptions(file.bytes) : std::nullopt;
}
} // namespace

void Load(AppContext &ctx)
{
    if (std::exchange(ctx.grader.optionsRead, true))
        return;
    const QString path = ctx.platform.folder.settingsToRead(kFile);
    const settingsio::FileRead file = settingsio::readSettingsFile(path);
    if (const auto options = read(file))
        ctx.grader.options = *options;
    else if (file.state != settingsio::FileRead::State::Missing)
        TellUnreadableSettings(ctx, path, kTitle, QCoreApplication::translate("GradeOptions", "grading options"));
}

bool Save(AppContext &ctx)
{
    const QString path = ctx.platform.folder.settingsFile(kFile);
    const QString why = settingsio::replaceWholeFile(path, WriteGradeOptions(ctx.grader.options));
    if (why.isEmpty())
        return true;
    QWidget *owner = ctx.windows.exists(WindowId::Make) ? &ctx.windows.get<frmMake>() : nullptr;
    ctx.platform.messages.show(
        owner,
        QCoreApplication::translate("GradeOptions", "The grading options could not be saved to %1.\n%2")
            .arg(QDir::toNativeSeparators(path), why),
        kTitle, MessageIcon::Exclamation);
    return false;
}

GradeOptions Peek(const ProgramFolder &folder)
{
    return read(settingsio::readSettingsFile(folder.settingsToRead(kFile))).value_or(GradeOptions{});
}

} // namespace GradeOptionsFile
