// The grade calculator's application-wide values: the letter grade scale and
// the grader background colour (what the teacher set, which a settings file
// never reads over once the program runs), the problem total last read and
// whether the list was cleared since it was last filled.
#pragma once

#include "gradescale.h"

struct GraderState {
    LetterGradeScale scale = DefaultScale();
    qint32 backColor = 0xFF0000; // blue, as the shipped settings file has it
    qint16 problemTotal = 0;
    bool ListCleared = false;
};
