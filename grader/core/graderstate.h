// The grade calculator's application-wide values: the letter grade scale,
// the grader background colour and the options (what the teacher set,
// which a settings file never reads over once the program runs), the
// problem total last read and whether the list was cleared since it was
// last filled.
#pragma once

#include "gradeoptions.h"
#include "gradescale.h"
#include "numbers.h"

struct GraderState {
    LetterGradeScale scale = DefaultScale();
    qint32 backColor = 0xFF0000; // blue, as the shipped settings file has it
    GradeOptions options;
    bool optionsRead = false; // the options file is read once, at start-up
    Points problemTotal;
    bool ListCleared = false;
};
