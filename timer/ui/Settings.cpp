#include "Settings.h"

#include "TeachingTimer.h"
#include "colors.h"
#include "colortargets.h"
#include "context.h"
#include "frmSound.h"
#include "settingsio.h"

#include <QDir>
#include <QRadioButton>

namespace Settings {

const QString kFile = QStringLiteral("\\Settings\\Settings.txt");

void LoadTimerSettings(AppContext &ctx)
{
    const auto bytes = settingsio::readWholeFile(ctx.platform.folder.file(kFile));
    const auto read = bytes ? ReadTimerSettings(*bytes) : std::nullopt;
    // A missing or damaged file leaves the record and the windows as they
    // are; the next save writes a sound file.
    if (!read)
        return;
    ctx.timerSettings = *read;
    const TimerSettings &s = ctx.timerSettings;

    TeachingTimer &timer = ctx.windows.get<TeachingTimer>();
    timer.SetBackColor(s.BackColor);
    SetOption(timer.OptMin, IsSet(s.Minutes));
    SetOption(timer.OptSec, IsSet(s.Seconds));

    ctx.windows.as<BackColorTarget>(WindowId::Menu).SetBackColor(s.BackColor);

    frmSound &sound = ctx.windows.get<frmSound>();
    sound.SetBackColor(s.BackColor);
    for (auto [option, flag] : {std::pair{sound.OptWarning, &s.Warning}, {sound.OptBuzzer, &s.Buzzer},
                                {sound.OptDrop, &s.Drop}, {sound.OptBlip, &s.Blip}, {sound.OptAlarm, &s.Alarm},
                                {sound.OptBeep, &s.Beep}, {sound.OptOn, &s.SoundOn}, {sound.OptOff, &s.SoundOff}})
        SetOption(option, IsSet(*flag));
}

void SaveTimerSettings(AppContext &ctx)
{
    TeachingTimer &timer = ctx.windows.get<TeachingTimer>();
    frmSound &sound = ctx.windows.get<frmSound>();
    TimerSettings s;
    s.BackColor = BackgroundOf(&timer);
    s.Minutes = FlagText(timer.OptMin->isChecked());
    s.Seconds = FlagText(timer.OptSec->isChecked());
    sound.StoreOptions(s);
    const QString path = ctx.platform.folder.file(kFile);
    const QString why = settingsio::replaceWholeFile(path, WriteTimerSettings(s));
    if (!why.isEmpty())
        ctx.platform.messages.show(&timer,
                                   QStringLiteral("The timer settings could not be saved to %1.\n%2")
                                       .arg(QDir::toNativeSeparators(path), why),
                                   kTimerTitle, MessageIcon::Exclamation);
}

} // namespace Settings
