// The timer settings as the windows use them. TimerSettings in memory is
// what the teacher set: loading reads the file over it at start-up and
// applies it to the timer window, the launcher and the buzzer chooser;
// saving writes what those windows show now.
#pragma once

#include "timersettingsformat.h"

#include <QString>

struct AppContext;
class TeachingTimer;

namespace Settings {
extern const QString kFile;
void LoadTimerSettings(AppContext &ctx);
// The record as the timer window and the chooser show it now.
TimerSettings LiveTimerSettings(AppContext &ctx);
// Writes the record (as LiveTimerSettings gives it); a failure is told.
void SaveTimerSettings(AppContext &ctx, const TimerSettings &settings);
// The warning colour in memory, written to its own file beside the timer's; a
// failure is told, and memory keeps what the teacher chose.
void SaveWarningSettings(AppContext &ctx);
// The colour and unit of the record, on the timer window.
void ApplyToTimerWindow(const TimerSettings &s, TeachingTimer &timer);
} // namespace Settings
