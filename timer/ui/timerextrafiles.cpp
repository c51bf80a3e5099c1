/*
 * Registers the timer's recent-times and display-options files as settings files, reads both at
 * start-up and writes either back on request. Each file's bytes are parsed by its own reader, and
 * the context is changed only when the reader yields a value. Saving goes through the timer window
 * found in the context. The writers given to Register capture the context by reference, so it must
 * outlive them.
 */
#include "timerextrafiles.h"

#include "context.h"
#include "TeachingTimer.h"
#include "titles.h"

namespace TimerExtraFiles {

const QString kRecentFile = QStringLiteral("\\Settings\\Recent.txt");
const QString kDisplayFile = QStringLiteral("\\Settings\\Display.txt");

namespace {

// When the reader yields no value, into keeps what it already held, and the lambda reports false
// to LoadSettingsFile.
template <class Value, class Reader> void load(AppContext &ctx, const QString &file, Value &into, Reader read)
{
    LoadSettingsFile(ctx, file, [&into, read](const QByteArray &bytes) {
        const auto value = read(bytes);
        if (value)
            into = *value;
        return value.has_value();
    });
}

// Both files are saved through the TeachingTimer found among the context's windows.
void save(AppContext &ctx, const QString &file) { SaveSettingsFile(ctx, file, ctx.windows.find<TeachingTimer>()); }

} // namespace

void Register(AppContext &ctx)
{
    ctx.settingsFiles.add(kRecentFile, [&ctx] { return WriteRecentTimes(ctx.recentTimes); },
                          {Titles::kTimer, QT_TRANSLATE_NOOP("SettingsFiles", "The recent times"),
                           QT_TRANSLATE_NOOP("SettingsFiles", "recent times")});
    ctx.settingsFiles.add(kDisplayFile, [&ctx] { return WriteDisplayOptions(ctx.display); },
                          {Titles::kTimer, QT_TRANSLATE_NOOP("SettingsFiles", "The display options"),
                           QT_TRANSLATE_NOOP("SettingsFiles", "display options")});
}

void Load(AppContext &ctx)
{
    load(ctx, kRecentFile, ctx.recentTimes, ReadRecentTimes);
    load(ctx, kDisplayFile, ctx.display, ReadDisplayOptions);
}

void SaveRecentTimes(AppContext &ctx) { save(ctx, kRecentFile); }

void SaveDisplayOptions(AppContext &ctx) { save(ctx, kDisplayFile); }

} // namespace TimerExtraFiles
