#include "graderows.h"

#include "numbers.h"

std::vector<GradeRow> GradeRows(qint16 total, const LetterGradeScale &scale)
{
    std::vector<GradeRow> rows;
    if (total < 1)
        return rows;
    rows.reserve(total);
    for (int wrong = 1; wrong <= total; ++wrong) {
        // With 1 <= wrong <= total the percentage lies in 0..100.
        const qint16 percent = *PercentForWrong(total, qint16(wrong));
        rows.push_back({qint16(wrong), percent, LetterFor(scale, percent)});
    }
    return rows;
}
