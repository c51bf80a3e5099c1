// The rows of the grade list: for every count of wrong answers from 1 up to
// the total, the percentage and the letter from the scale.
#pragma once

#include "gradescale.h"

struct GradeRow {
    qint16 wrong = 0;
    qint16 percent = 0;
    std::optional<QString> letter;
};

// The row for a count of wrong answers, 1 <= wrong <= total.
GradeRow GradeRowFor(qint16 total, qint16 wrong, const LetterGradeScale &scale);
