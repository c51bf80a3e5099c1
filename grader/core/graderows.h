// The rows of a grade list: for every count of wrong answers from 1 up to
// the total (from 0.5 in steps of 0.5 with half points, after a row for 0
// wrong when that option is on), the percentage and the letter from the
// scale. A list is a small value; its rows are worked out when asked for,
// so a list of 65535 rows costs what a list of 8 does.
#pragma once

#include "gradeoptions.h"
#include "gradescale.h"
#include "numbers.h"

struct GradeRow {
    Points wrong;
    Percent percent;
    std::optional<QString> letter;
};

class GradeRows {
public:
    GradeRows() = default; // no rows
    // Lettered from the scale as it is now, its numbers written with the
    // locale's decimal point as it is now.
    GradeRows(Points total, const GradeOptions &options, const LetterGradeScale &scale);

    int count() const { return m_count; }
    // The row at a place in the list, 0 <= index < count().
    GradeRow row(int index) const;

    Points total() const { return m_total; }
    const GradeOptions &options() const { return m_options; }
    const LetterGradeScale &scale() const { return m_scale; }

    // Plain forms, as the single grade shows them.
    QString text(Points p) const { return PointsText(p, m_point); }
    QString text(const Percent &p) const { return PercentText(p, m_options.decimals, m_point); }

private:
    Points m_total;
    GradeOptions m_options;
    LetterGradeScale m_scale{};
    QString m_point = QStringLiteral(".");
    int m_count = 0;
};
