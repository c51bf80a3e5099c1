// How the grade calculator reads the numbers typed into its boxes and turns
// a count of wrong answers into a percentage grade.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The leading number of a text, as a teacher would read it: blanks, tabs and
// line feeds are ignored wherever they stand; a sign, digits, a decimal
// point and an exponent may follow; &H and &O give hexadecimal and octal.
// A text without a leading number reads as 0.
double LeadingNumber(QStringView text);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

// LeadingNumber rounded half to even, or nothing when the result does not
// fit in -32768..32767 (a total typed as 40000, say).
std::optional<qint16> ReadWholeNumber(QStringView text);

// The percentage for a count of wrong answers out of a total (not 0), or
// nothing when it falls outside -32768..32767. A tiny amount is added before
// rounding so that exact halves go up: 87.5 reads as 88, 62.5 as 63.
std::optional<qint16> PercentForWrong(qint16 total, qint16 wrong);
