// The timer settings as the windows use them: loading fills TimerSettings
// and applies it to the timer window, the launcher and the buzzer chooser;
// saving writes what those windows show now.
#pragma once

#include <QString>

struct AppContext;

namespace Settings {
extern const QString kFile;
void LoadTimerSettings(AppContext &ctx);
void SaveTimerSettings(AppContext &ctx);
} // namespace Settings
