/*
 * Registers, reads and writes the grading options file, keeping the options in the grader state of
 * the context.
 */
#include "gradeoptionsfile.h"

#include "context.h"
#include "frmMake.h"
#include "settingsio.h"
#include "titles.h"

namespace GradeOptionsFile {

const QString kFile = QStringLiteral("\\MarkwellSettings\\Options.txt");

void Register(AppContext &ctx)
{
    ctx.settingsFiles.add(kFile, [&ctx] { return WriteGradeOptions(ctx.grader.options); },
                          {Titles::kGrader, QT_TRANSLATE_NOOP("SettingsFiles", "The grading options"),
                           QT_TRANSLATE_NOOP("SettingsFiles", "grading options")});
}

void Load(AppContext &ctx)
{
    // std::exchange sets the flag and returns its old value, so only the first call reads the
    // file; every later call returns at once.
    if (std::exchange(ctx.grader.optionsRead, true))
        return;
    LoadSettingsFile(ctx, kFile, [&ctx](const QByteArray &bytes) {
        const auto options = ReadGradeOptions(bytes);
        if (options)
            ctx.grader.options = *options;
        // Returning false marks the bytes as unreadable for LoadSettingsFile, and the options in
        // memory stay as they were.
        return options.has_value();
    });
}

bool Save(AppContext &ctx) { return SaveSettingsFile(ctx, kFile, ctx.windows.find<frmMake>()) != Saved::Failed; }

GradeOptions Peek(const ProgramFolder &folder)
{
    const settingsio::FileRead file = settingsio::readSettingsFile(folder.settingsToRead(kFile));
    // A file that is not read, or not parsed, falls back to default-constructed options.
    const auto options = file.state == settingsio::FileRead::State::Read ? ReadGradeOptions(file.bytes) : std::nullopt;
    return options.value_or(GradeOptions{});
}

} // namespace GradeOptionsFile
