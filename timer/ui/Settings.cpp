#include "Settings.h"

#include "colors.h"
#include "colortargets.h"
#include "context.h"
#include "frmSound.h"
#include "settingsio.h"
#include "TeachingTimer.h"
#include "timerextrafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>

namespace Settings {

const QString kFile = QStringLiteral("\\Settings\\Settings.txt");
const QString kWarningFile = QStringLiteral("\\Settings\\Warning.txt");

void ApplyToTimerWindow(const TimerSettings &s, TeachingTimer &timer)
{
    timer.SetBackColor(s.BackColor);
    SetOption(timer.OptMin, IsSet(s.Minutes));
    SetOption(timer.OptSec, IsSet(s.Seconds));
}

void LoadTimerSettings(AppContext &ctx)
{
    const QString path = ctx.platform.folder.settingsToRead(kFile);
    const settingsio::FileRead file = settingsio::readSettingsFile(path);
    const auto read = file.state == settingsio::FileRead::State::Read ? ReadTimerSettings(file.bytes) : std::nullopt;
    if (read)
        ctx.timerSettings = *read;
    else if (file.state != settingsio::FileRead::State::Missing)
        TellUnreadableSettings(ctx, path, kTimerTitle,
                               QCoreApplication::translate("TimerSettings", "colour, buzzer and sound settings"));
    TimerExtraFiles::Load(ctx); // recent times and display options, before the window shows them
    // Without a file the record's design state is applied all the same, so
    // that the launcher and the timer share one colour.
    const TimerSettings &s = ctx.timerSettings;

    ApplyToTimerWindow(s, ctx.windows.get<TeachingTimer>());
    ctx.windows.as<BackColorTarget>(WindowId::Menu).SetBackColor(s.BackColor);
    frmSound &sound = ctx.windows.get<frmSound>();
    sound.SetBackColor(s.BackColor);
    sound.SelectOptions(s, kFileOrder);

    // The warning colour is optional: without a readable file it stays off.
    const settingsio::FileRead warning = settingsio::readSettingsFile(ctx.platform.folder.settingsToRead(kWarningFile));
    if (warning.state == settingsio::FileRead::State::Read)
        ctx.warning = ReadWarningSettings(warning.bytes).value_or(WarningSettings{});
}

void SaveWarningSettings(AppContext &ctx)
{
    const QString path = ctx.platform.folder.settingsFile(kWarningFile);
    const QString why = settingsio::replaceWholeFile(path, WriteWarningSettings(ctx.warning));
    if (!why.isEmpty())
        ctx.platform.messages.show(
            &ctx.windows.get<TeachingTimer>(),
            QCoreApplication::translate("TimerSettings", "The warning color could not be saved to %1.\n%2")
                .arg(QDir::toNativeSeparators(path), why),
            kTimerTitle, MessageIcon::Exclamation);
}

TimerSettings LiveTimerSettings(AppContext &ctx)
{
    TeachingTimer &timer = ctx.windows.get<TeachingTimer>();
    TimerSettings s;
    s.BackColor = BackgroundOf(&timer);
    s.Minutes = FlagText(timer.OptMin->isChecked());
    s.Seconds = FlagText(timer.OptSec->isChecked());
    ctx.windows.get<frmSound>().StoreOptions(s);
    return s;
}

void SaveTimerSettings(AppContext &ctx, const TimerSettings &settings)
{
    const QString path = ctx.platform.folder.settingsFile(kFile);
    const QString why = settingsio::replaceWholeFile(path, WriteTimerSettings(settings));
    if (!why.isEmpty())
        ctx.platform.messages.show(
            &ctx.windows.get<TeachingTimer>(),
            QCoreApplication::translate("TimerSettings", "The timer settings could not be saved to %1.\n%2")
                .arg(QDir::toNativeSeparators(path), why),
            kTimerTitle, MessageIcon::Exclamation);
}

} // namespace Settings
