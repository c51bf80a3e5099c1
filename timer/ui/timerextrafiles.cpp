#include "timerextrafiles.h"

#include "context.h"
#include "settingsio.h"
#include "TeachingTimer.h"

#include <QCoreApplication>
#include <QDir>

namespace TimerExtraFiles {

const QString kRecentFile = QStringLiteral("\\Settings\\Recent.txt");
const QString kDisplayFile = QStringLiteral("\\Settings\\Display.txt");

namespace {

template <class Value, class Reader> void load(AppContext &ctx, const QString &file, Value &into, Reader read)
{
    const settingsio::FileRead got = settingsio::readSettingsFile(ctx.platform.folder.settingsToRead(file));
    if (got.state == settingsio::FileRead::State::Read)
        into = read(got.bytes).value_or(Value{});
}

void save(AppContext &ctx, const QString &file, const QByteArray &bytes, const char *failure)
{
    const QString path = ctx.platform.folder.settingsFile(file);
    const QString why = settingsio::replaceWholeFile(path, bytes);
    if (!why.isEmpty())
        ctx.platform.messages.show(
            &ctx.windows.get<TeachingTimer>(),
            QCoreApplication::translate("TimerSettings", failure).arg(QDir::toNativeSeparators(path), why), kTimerTitle,
            MessageIcon::Exclamation);
}

} // namespace

void Load(AppContext &ctx)
{
    load(ctx, kRecentFile, ctx.recentTimes, ReadRecentTimes);
    load(ctx, kDisplayFile, ctx.display, ReadDisplayOptions);
}

void SaveRecentTimes(AppContext &ctx)
{
    save(ctx, kRecentFile, WriteRecentTimes(ctx.recentTimes),
         QT_TRANSLATE_NOOP("TimerSettings", "The recent times could not be saved to %1.\n%2"));
}

void SaveDisplayOptions(AppContext &ctx)
{
    save(ctx, kDisplayFile, WriteDisplayOptions(ctx.display),
         QT_TRANSLATE_NOOP("TimerSettings", "The display options could not be saved to %1.\n%2"));
}

} // namespace TimerExtraFiles
