// The grader settings file as the windows use it. The scale and colour in
// memory are what the teacher set: saving writes them when they differ
// from the file; loading reads the file over them (at start-up, or right
// after a save wrote it) and then spreads the colour over the grade
// calculator's windows that exist (the others take it when they are made).
#pragma once

#include "settingsfiles.h"

#include <QString>

struct AppContext;

namespace MarkwellSettings {
extern const QString kFile;
// Makes the file one of the program's settings files.
void Register(AppContext &ctx);
Saved SaveGradeSettings(AppContext &ctx);
void LoadGradeSettings(AppContext &ctx);
// Paints the colour in memory over the grader windows that exist, and
// shares it (SharedBackColor).
void ApplyGradeColor(AppContext &ctx);
// The pair before another grader window opens: the file is read back only
// when the save wrote it, so a failed save never undoes what is in memory.
void SaveAndReload(AppContext &ctx);
} // namespace MarkwellSettings
