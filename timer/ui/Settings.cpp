#include "Settings.h"

#include "colors.h"
#include "colortargets.h"
#include "context.h"
#include "frmSound.h"
#include "TeachingTimer.h"
#include "timerextrafiles.h"
#include "titles.h"

#include <QCoreApplication>
#include <QRadioButton>

namespace Settings {

const QString kFile = QStringLiteral("\\Settings\\Settings.txt");
const QString kWarningFile = QStringLiteral("\\Settings\\Warning.txt");

void Register(AppContext &ctx)
{
    ctx.settingsFiles.add(kFile, [&ctx] { return WriteTimerSettings(LiveTimerSettings(ctx)); },
                          {Titles::kTimer, QT_TRANSLATE_NOOP("SettingsFiles", "The timer settings"),
                           QT_TRANSLATE_NOOP("SettingsFiles", "color, buzzer and sound settings")});
    ctx.settingsFiles.add(kWarningFile, [&ctx] { return WriteWarningSettings(ctx.warning); },
                          {Titles::kTimer, QT_TRANSLATE_NOOP("SettingsFiles", "The warning color"),
                           QT_TRANSLATE_NOOP("SettingsFiles", "warning color settings")});
    TimerExtraFiles::Register(ctx);
}

void ApplyToTimerWindow(const TimerSettings &s, TeachingTimer &timer)
{
    timer.SetBackColor(s.BackColor);
    SetOption(timer.OptMin, IsSet(s.Minutes));
    SetOption(timer.OptSec, IsSet(s.Seconds));
}

void LoadTimerSettings(AppContext &ctx)
{
    // Without a readable file the record's design state is applied all the
    // same, so that the launcher and the timer share one colour.
    LoadSettingsFile(
        ctx, kFile,
        [&ctx](const QByteArray &bytes) {
            const auto read = ReadTimerSettings(bytes);
            if (read)
                ctx.timerSettings = *read;
            return read.has_value();
        },
        [&ctx] {
            // The recent times and display options are in memory before
            // the window that shows them is made.
            TimerExtraFiles::Load(ctx);
            // On the windows there are; the timer window and the chooser
            // take the record when they are made.
            const TimerSettings &s = ctx.timerSettings;
            if (auto *timer = ctx.windows.find<TeachingTimer>())
                ApplyToTimerWindow(s, *timer);
            ctx.SharedBackColor = s.BackColor; // as the timer window's load step shares it
            if (auto *launcher = ctx.windows.findAs<BackColorTarget>(WindowId::Menu))
                launcher->SetBackColor(s.BackColor);
            if (auto *sound = ctx.windows.find<frmSound>()) {
                sound->SetBackColor(s.BackColor);
                sound->SelectOptions(s, kFileOrder);
            } else {
                ctx.chooserColor = s.BackColor;
            }
        });
    // The warning colour is optional: without a file it stays off.
    LoadSettingsFile(ctx, kWarningFile, [&ctx](const QByteArray &bytes) {
        const auto read = ReadWarningSettings(bytes);
        if (read)
            ctx.warning = *read;
        return read.has_value();
    });
}

Saved SaveWarningSettings(AppContext &ctx)
{
    return SaveSettingsFile(ctx, kWarningFile, ctx.windows.find<TeachingTimer>());
}

TimerSettings LiveTimerSettings(AppContext &ctx)
{
    TimerSettings s = ctx.timerSettings;
    if (const auto *timer = ctx.windows.find<TeachingTimer>()) {
        s.BackColor = BackgroundOf(timer);
        s.Minutes = FlagText(timer->OptMin->isChecked());
        s.Seconds = FlagText(timer->OptSec->isChecked());
    }
    if (const auto *sound = ctx.windows.find<frmSound>())
        sound->StoreOptions(s);
    return s;
}

Saved SaveTimerSettings(AppContext &ctx) { return SaveSettingsFile(ctx, kFile, ctx.windows.find<TeachingTimer>()); }

} // namespace Settings
