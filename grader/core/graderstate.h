// The grade calculator's application-wide values: the letter grade scale,
// the grader background colour and the options (what the teacher set,
// which a settings file never reads over once the program runs), the
// problem total last read, whether the list was cleared since it was last
// filled, and the grade card's rows.
#pragma once

#include "gradeoptions.h"
#include "graderows.h"
#include "gradescale.h"
#include "numbers.h"

struct GraderState {
    LetterGradeScale scale = DefaultScale();
    qint32 backColor = 0xFF0000; // blue, as the shipped settings file has it
    GradeOptions options;
    bool optionsRead = false; // the options file is read once, at start-up
    Points problemTotal;
    bool ListCleared = false;
    // The rows of the last grade list or single grade, which the grade card
    // shows and prints; none once the card is closed, until the next one.
    GradeRows cardRows;
};
