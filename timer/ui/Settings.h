// The timer settings as the windows use them. TimerSettings in memory is
// what the teacher confirmed: loading reads the file over it at start-up
// and applies it to the launcher (the timer window and the buzzer chooser
// take it when they are made); saving writes what those windows show now,
// when it differs from the file.
// The warning colour keeps a small file of its own beside it.
#pragma once

#include "settingsfiles.h"
#include "timersettingsformat.h"

#include <QString>

struct AppContext;
class TeachingTimer;

namespace Settings {
extern const QString kFile;
extern const QString kWarningFile;
// Makes both files settings files of the program.
void Register(AppContext &ctx);
void LoadTimerSettings(AppContext &ctx);
// The record as the timer window and the chooser show it now, where they
// exist; the record itself where they do not.
TimerSettings LiveTimerSettings(AppContext &ctx);
// Writes the record as LiveTimerSettings gives it; a failure is told.
Saved SaveTimerSettings(AppContext &ctx);
// The warning colour in memory, written to its own file; a failure is
// told, and memory keeps what the teacher chose.
Saved SaveWarningSettings(AppContext &ctx);
// The colour and unit of the record, on the timer window.
void ApplyToTimerWindow(const TimerSettings &s, TeachingTimer &timer);
} // namespace Settings
