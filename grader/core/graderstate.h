// The grade calculator's application-wide values: the letter grade scale,
// the problem total last read and whether the list was cleared since it was
// last filled.
#pragma once

#include "gradescale.h"

struct GraderState {
    LetterGradeScale scale{}; // all lines empty until the settings are read
    qint16 problemTotal = 0;
    bool ListCleared = false;
};
