// The timer's two small files beside its settings file: the recent times
// ("Settings\Recent.txt") and the display options ("Settings\Display.txt").
// Each is read once, as the program starts, into memory (without a
// readable file the list is empty and the options are off), and written
// whole each time it changes; a failed save is told, and memory keeps
// what the teacher chose. The timer's own eleven-line file never changes.
#pragma once

#include <QString>

struct AppContext;

namespace TimerExtraFiles {
extern const QString kRecentFile;
extern const QString kDisplayFile;
// Makes both files settings files of the program.
void Register(AppContext &ctx);
// Both files, at start-up.
void Load(AppContext &ctx);
void SaveRecentTimes(AppContext &ctx);
void SaveDisplayOptions(AppContext &ctx);
} // namespace TimerExtraFiles
