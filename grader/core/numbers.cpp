#include "numbers.h"

#include <cmath>
#include <limits>

namespace {

bool isIgnoredBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

int digitValue(QChar c, int base)
{
    const char16_t u = c.toUpper().unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    return v < base ? v : -1;
}

// &H and &O numbers read like the literals they come from: up to 16 bits
// they are a signed 16-bit value, up to 32 bits a signed 32-bit value.
double radixNumber(const QString &s, int base)
{
    quint64 value = 0;
    for (QChar c : s) {
        const int d = digitValue(c, base);
        if (d < 0)
            break;
        value = value * base + d;
        if (value > 0xFFFFFFFFull)
            return double(value); // too large for any literal: out of range
    }
    if (value <= 0xFFFF)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

} // namespace

double LeadingNumber(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isIgnoredBlank(c))
            s.append(c);

    if (s.size() >= 2 && s[0] == QLatin1Char('&')) {
        const QChar kind = s[1].toUpper();
        if (kind == QLatin1Char('H'))
            return radixNumber(s.mid(2), 16);
        if (kind == QLatin1Char('O'))
            return radixNumber(s.mid(2), 8);
        return 0;
    }

    // Find the longest prefix of the form [sign] digits [. digits] [E [sign] digits].
    qsizetype i = 0;
    const auto isDigit = [&](qsizetype k) { return k < s.size() && s[k].isDigit() && s[k].unicode() < 128; };
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (isDigit(i))
        ++i, ++digits;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        while (isDigit(i))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    qsizetype end = i;
    if (i < s.size() && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        qsizetype k = i + 1;
        if (k < s.size() && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-')))
            ++k;
        if (isDigit(k)) {
            while (isDigit(k))
                ++k;
            end = k;
        }
    }
    bool ok = false;
    const double value = s.left(end).toDouble(&ok);
    if (ok)
        return value;
    // toDouble refuses what overflows a double: such a number is huge.
    return s.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                          : std::numeric_limits<double>::infinity();
}

double RoundHalfEven(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return std::nearbyint(value);
}

namespace {
std::optional<qint16> toInt16(double value)
{
    if (!(value >= -32768.0 && value <= 32767.0))
        return std::nullopt;
    return qint16(value);
}
} // namespace

std::optional<qint16> ReadWholeNumber(QStringView text)
{
    return toInt16(RoundHalfEven(LeadingNumber(text)));
}

std::optional<qint16> PercentForWrong(qint16 total, qint16 wrong)
{
    const double q = double(wrong) / double(total);
    const double p = q * 100;
    const double d = 100 - p;
    const double s = d + 0.0001;
    return toInt16(RoundHalfEven(s));
}
