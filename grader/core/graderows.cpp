#include "graderows.h"

namespace {
// Whole wrong answers step by two halves, half points by one.
qint32 stepOf(const GradeOptions &options) { return options.halfPoints ? 1 : 2; }
} // namespace

GradeRows::GradeRows(Points total, const GradeOptions &options, const LetterGradeScale &scale)
    : m_total(total), m_options(options), m_scale(scale), m_point(DecimalPoint())
{
    if (total.halves > 0)
        m_count = total.halves / stepOf(options) + (options.zeroRow ? 1 : 0);
}

GradeRow GradeRows::row(int index) const
{
    const Points wrong{(index + (m_options.zeroRow ? 0 : 1)) * stepOf(m_options)};
    // With 0 <= wrong <= total the percentage lies in 0..100.
    const Percent percent = *PercentFor(m_total, wrong);
    return {wrong, percent, LetterFor(m_scale, percent.whole)};
}
