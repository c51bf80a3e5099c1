#include "graderows.h"

#include "numbers.h"

GradeRow GradeRowFor(qint16 total, qint16 wrong, const LetterGradeScale &scale)
{
    // With 1 <= wrong <= total the percentage lies in 0..100.
    const qint16 percent = *PercentForWrong(total, wrong);
    return {wrong, percent, LetterFor(scale, percent)};
}
