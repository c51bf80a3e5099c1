#include "numbers.h"

#include <cmath>
#include <limits>

namespace {
std::optional<qint16> toInt16(double value)
{
    if (!(value >= -32768.0 && value <= 32767.0))
        return std::nullopt;
    return qint16(value);
}
} // namespace

std::optional<qint16> ReadWholeNumber(QStringView text) { return toInt16(RoundHalfEven(LeadingNumber(text))); }

std::optional<qint16> PercentForWrong(qint16 total, qint16 wrong)
{
    const double q = double(wrong) / double(total);
    const double p = q * 100;
    const double d = 100 - p;
    const double s = d + 0.0001;
    return toInt16(RoundHalfEven(s));
}
