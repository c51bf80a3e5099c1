#include "numberreading.h"

#include <cmath>
#include <limits>
#include <QString>

namespace {

bool isIgnoredBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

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
std::optional<double> radixNumber(const QString &s, int base)
{
    quint64 value = 0;
    qsizetype digits = 0;
    for (QChar c : s) {
        const int d = digitValue(c, base);
        if (d < 0)
            break;
        ++digits;
        value = value * base + d;
        if (value > 0xFFFFFFFFull)
            return double(value); // too large for any literal: out of range
    }
    if (digits == 0)
        return std::nullopt;
    if (value <= 0xFFFF)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

bool isDigitAt(const QString &s, qsizetype k) { return k < s.size() && s[k].isDigit() && s[k].unicode() < 128; }

// A decimal number that a double cannot hold: huge when its first
// significant digit stands at or above the units, otherwise 0.
double outOfRange(const QString &s, qsizetype mantissaEnd, qsizetype exponentStart)
{
    qint64 place = 0; // power of ten of the first significant digit
    bool found = false;
    qsizetype integerDigits = 0;
    qsizetype i = (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-')) ? 1 : 0;
    for (; i < mantissaEnd && s[i] != QLatin1Char('.'); ++i)
        if (found || s[i] != QLatin1Char('0'))
            found = true, ++integerDigits;
    if (found) {
        place = integerDigits - 1;
    } else {
        qint64 fraction = 0;
        for (++i; i < mantissaEnd; ++i) {
            ++fraction;
            if (s[i] != QLatin1Char('0')) {
                place = -fraction;
                break;
            }
        }
    }
    if (exponentStart >= 0) {
        qsizetype k = exponentStart;
        const bool negative = s[k] == QLatin1Char('-');
        if (s[k] == QLatin1Char('+') || negative)
            ++k;
        qint64 exponent = 0;
        for (; isDigitAt(s, k); ++k)
            exponent = std::min<qint64>(exponent * 10 + s[k].digitValue(), 1'000'000'000);
        place += negative ? -exponent : exponent;
    }
    const bool minus = s.startsWith(QLatin1Char('-'));
    if (place < 0)
        return minus ? -0.0 : 0.0;
    return minus ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

} // namespace

std::optional<double> NumberAtStart(QStringView text)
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
        return std::nullopt;
    }

    // The longest prefix of the form [sign] digits [. digits] [E [sign] digits].
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (isDigitAt(s, i))
        ++i, ++digits;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        while (isDigitAt(s, i))
            ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    const qsizetype mantissaEnd = i;
    qsizetype end = i, exponentStart = -1;
    if (i < s.size() && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        qsizetype k = i + 1;
        if (k < s.size() && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-')))
            ++k;
        if (isDigitAt(s, k)) {
            exponentStart = i + 1;
            while (isDigitAt(s, k))
                ++k;
            end = k;
        }
    }
    bool ok = false;
    const double value = s.left(end).toDouble(&ok);
    if (ok)
        return value;
    // toDouble refuses what a double cannot hold, too large or too small.
    return outOfRange(s, mantissaEnd, exponentStart);
}

double LeadingNumber(QStringView text) { return NumberAtStart(text).value_or(0); }

double RoundHalfEven(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return std::nearbyint(value);
}
