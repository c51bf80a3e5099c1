// The grader settings file as the windows use it: saving takes the grader
// window's colour and the scale; loading fills the scale and spreads the
// colour over the grade calculator's windows.
#pragma once

#include <QString>

struct AppContext;

namespace MarkwellSettings {
extern const QString kFile;
void SaveGradeSettings(AppContext &ctx);
void LoadGradeSettings(AppContext &ctx);
} // namespace MarkwellSettings
