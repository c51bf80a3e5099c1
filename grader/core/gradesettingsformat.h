// The grader settings file: the grader background colour and the fifteen
// scale lines, one value a line (46 lines), in the code page's bytes.
#pragma once

#include "gradescale.h"

#include <QByteArray>

struct GradeSettings {
    qint32 backColor = 0;
    LetterGradeScale scale{};
};

QByteArray WriteGradeSettings(const GradeSettings &settings);

// Nothing when the text does not hold the 46 values in their kinds, or a
// letter is longer than any scale needs.
std::optional<GradeSettings> ReadGradeSettings(const QByteArray &bytes);

// True when a letter comes back unchanged after a write and a read.
bool LetterSurvivesFile(const QString &letter);
