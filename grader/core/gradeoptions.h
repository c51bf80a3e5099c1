// The grade calculator's options: half points, percentages with one
// decimal, and a row for 0 wrong answers at the top of the list. Kept in a
// small file of their own beside the grader settings (three lines, each
// "True" or "False"), so that the 46-line file never changes. Each is off
// until the teacher turns it on, and with all three off the grade
// calculator works exactly as it always has.
#pragma once

#include <optional>
#include <QByteArray>

struct GradeOptions {
    bool halfPoints = false; // totals and wrong answers to the half point
    bool decimals = false;   // percentages with one decimal
    bool zeroRow = false;    // the list starts with 0 wrong (100)
    bool operator==(const GradeOptions &) const = default;
};

QByteArray WriteGradeOptions(const GradeOptions &options);
// Nothing when the text does not hold the three flags.
std::optional<GradeOptions> ReadGradeOptions(const QByteArray &bytes);
