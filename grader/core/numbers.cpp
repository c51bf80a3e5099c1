/*
 * Reads typed numbers and works out percentages. Every result that must fit 16 bits goes through
 * toInt16, and whole counts and halves share percentNudged, so the same share gives the same
 * figure.
 */
#include "numbers.h"

#include <cmath>
#include <limits>
#include <QLocale>

namespace {
std::optional<qint16> toInt16(double value)
{
    // Written as a negated range test so that NaN fails too.
    if (!(value >= -32768.0 && value <= 32767.0))
        return std::nullopt;
    return qint16(value);
}

// The percentage formula in its fixed order: 100 less the share wrong, and
// a tiny amount so that an exact half rounds up.
double percentNudged(double total, double wrong, double scale)
{
    const double q = wrong / total;
    const double p = q * 100;
    const double d = 100 - p;
    // Example: 3 wrong of 8 gives 62.5, nudged to 62.5001, which rounds to 63 instead of the even
    // 62.
    return d * scale + 0.0001 * scale;
}

QString tenthsText(qint64 tenths, const QString &point)
{
    const qint64 size = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? QStringLiteral("-") : QString()) + QString::number(size / 10) + point
        + QString::number(size % 10);
}
} // namespace

std::optional<qint16> ReadWholeNumber(QStringView text) { return toInt16(RoundHalfEven(LeadingNumber(text))); }

std::optional<qint16> PercentForWrong(qint16 total, qint16 wrong)
{
    return toInt16(RoundHalfEven(percentNudged(total, wrong, 1)));
}

QString DecimalPoint() { return QLocale().decimalPoint(); }

std::optional<Points> ReadPoints(QStringView text, bool halves)
{
    if (!halves) {
        const auto whole = ReadWholeNumber(text);
        return whole ? std::optional(Points::Whole(*whole)) : std::nullopt;
    }
    QString typed = text.toString();
    if (DecimalPoint() == QLatin1String(","))
        typed.replace(QLatin1Char(','), QLatin1Char('.'));
    // Example: 2.25 doubles to 4.5, rounding to 4 halves (2); 2.75 doubles to 5.5, rounding to 6
    // (3).
    const double twice = RoundHalfEven(LeadingNumber(typed) * 2);
    // Halves from -65536 to 65534 are the whole range -32768..32767.
    if (!(twice >= -65536.0 && twice <= 65534.0))
        return std::nullopt;
    return Points{qint32(twice)};
}

std::optional<Percent> PercentFor(Points total, Points wrong)
{
    // Halves over halves: the same share as the whole counts give.
    const auto whole = toInt16(RoundHalfEven(percentNudged(total.halves, wrong.halves, 1)));
    if (!whole)
        return std::nullopt;
    // The tenths use the formula times ten: 6 wrong of 16 halves gives 625.001, so 625 tenths
    // (62.5), beside a whole of 63.
    return Percent{*whole, qint32(RoundHalfEven(percentNudged(total.halves, wrong.halves, 10)))};
}

QString PointsText(Points p, const QString &point)
{
    if (p.halves % 2 == 0)
        return QString::number(p.halves / 2);
    // Five tenths to a half: 5 halves are 25 tenths, written "2.5".
    return tenthsText(qint64(p.halves) * 5, point);
}

QString PercentText(const Percent &p, bool decimals, const QString &point)
{
    return decimals ? tenthsText(p.tenths, point) : QString::number(p.whole);
}

QString SignPosition(const QString &plain)
{
    return plain.startsWith(QLatin1Char('-')) ? plain : QLatin1Char(' ') + plain;
}
