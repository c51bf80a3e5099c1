// How the program reads a number that a teacher typed or a settings file
// holds: the leading number of a text, with its rounding to a whole number.
#pragma once

#include <optional>
#include <QStringView>

// The leading number of a text, as a teacher would read it: blanks, tabs and
// line feeds are ignored wherever they stand; a sign, digits, a decimal
// point and an exponent may follow; &H and &O give hexadecimal and octal.
// Nothing when the text does not begin with a number. A number too large for
// a double is infinite; one too small is 0.
std::optional<double> NumberAtStart(QStringView text);

// NumberAtStart, where a text without a leading number reads as 0.
double LeadingNumber(QStringView text);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);
