// The rows of the grade list: for every count of wrong answers from 1 up to
// the total, the percentage and the letter from the scale.
#pragma once

#include "gradescale.h"

#include <vector>

struct GradeRow {
    qint16 wrong = 0;
    qint16 percent = 0;
    std::optional<QString> letter;
};

// No rows for a total below 1.
std::vector<GradeRow> GradeRows(qint16 total, const LetterGradeScale &scale);
