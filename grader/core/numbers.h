// How the grade calculator reads the numbers typed into its boxes and turns
// a count of wrong answers into a percentage grade; and how it writes the
// counts and percentages it shows.
#pragma once

#include "numberreading.h"

#include <compare>
#include <optional>
#include <QString>
#include <QStringView>

// LeadingNumber rounded half to even, or nothing when the result does not
// fit in -32768..32767 (a total typed as 40000, say).
std::optional<qint16> ReadWholeNumber(QStringView text);

// The percentage for a count of wrong answers out of a total (not 0), or
// nothing when it falls outside -32768..32767. A tiny amount is added before
// rounding so that exact halves go up: 87.5 reads as 88, 62.5 as 63.
std::optional<qint16> PercentForWrong(qint16 total, qint16 wrong);

// A number of problems or of wrong answers, which with half points may end
// in a half: kept as a count of halves, so that 37.5 is exact.
struct Points {
    qint32 halves = 0;

    static constexpr Points Whole(qint32 n) { return {n * 2}; }
    double value() const { return halves / 2.0; }
    auto operator<=>(const Points &) const = default;
};

// The decimal point of the teacher's locale: "," where decimals are written
// with a comma, else ".".
QString DecimalPoint();

// A number typed into a grader box. As ReadWholeNumber without half points;
// with them, to the nearest half (a quarter goes to the even number of
// halves, as a half does to the even whole), the decimal point written as a
// point or, in a locale that writes decimals with a comma, as a comma.
// Nothing when it does not fit in -32768..32767.
std::optional<Points> ReadPoints(QStringView text, bool halves);

// A percentage grade: the whole percentage, rounded as always, which also
// chooses the letter; and the same to one decimal, shown when decimals are
// asked for.
struct Percent {
    qint16 whole = 0;
    qint32 tenths = 0;
    bool operator==(const Percent &) const = default;
};

// PercentForWrong for counts with halves; the tenths are rounded the same
// way, exact halves up (87.55 shows as 87.6).
std::optional<Percent> PercentFor(Points total, Points wrong);

// Plain forms ("2.5", "-12.5", "3") with the given decimal point.
QString PointsText(Points p, const QString &point);
QString PercentText(const Percent &p, bool decimals, const QString &point);
// The sign-position form of a plain form: a blank where a minus would stand.
QString SignPosition(const QString &plain);
