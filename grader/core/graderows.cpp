#include "graderows.h"

#include "numbers.h"

GradeRow GradeRowFor(qint16 total, qint16 wrong, const LetterGradeScale &scale)
{
    // With 1 <= wrong <= total the percentage lies in 0..100.
    const qint16 percent = *PercentForWrong(total, wrong);
    return {wrong, percent, LetterFor(scale, percent)};
}

std::vector<GradeRow> GradeRows(qint16 total, const LetterGradeScale &scale)
{
    std::vector<GradeRow> rows;
    if (total < 1)
        return rows;
    rows.reserve(total);
    for (int wrong = 1; wrong <= total; ++wrong)
        rows.push_back(GradeRowFor(total, qint16(wrong), scale));
    return rows;
}
