/*
 * Writes and reads the comma-separated fields of the settings files. Numbers are written with a
 * space in place of a plus sign. Text is converted to and from a single-byte code page that
 * differs from Latin-1 only in 0x80..0x9F. A text is quoted when the reader would otherwise split
 * or trim it. FieldReader walks a text one value at a time, and each value consumes the comma or
 * line end that follows it.
 */
#include "textfields.h"

#include "numberreading.h"

#include <array>
#include <utility>

namespace textfields {

QString plainForm(qint64 n) { return QString::number(n); }

// The space takes the sign's place: 5 gives " 5" and -5 gives "-5".
QString signForm(qint64 n) { return n < 0 ? plainForm(n) : QLatin1Char(' ') + plainForm(n); }

QString numberLine(qint64 n) { return signForm(n) + QLatin1Char(' ') + kLineEnd; }

namespace {
// The code page differs from Latin-1 only in 0x80..0x9F; the five holes map
// to themselves so that every byte reads back.
constexpr std::array<char16_t, 32> kHigh
    = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// ASCII and 0xA0..0xFF are their own bytes. Anything else is looked up in kHigh, whose entry at
// index i stands for byte 0x80 + i.
std::optional<char> byteFor(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u)
            return char(0x80 + i);
    return std::nullopt;
}
} // namespace

QByteArray toCodePage(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(byteFor(c).value_or('?'));
    return out;
}

QString fromCodePage(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // Only 0x80..0x9F go through kHigh. When fitsCodePage(t) holds,
        // fromCodePage(toCodePage(t)) gives back t.
        out.append(u >= 0x80 && u < 0xA0 ? QChar(kHigh[u - 0x80]) : QChar(char16_t(u)));
    }
    return out;
}

bool fitsCodePage(const QString &text)
{
    for (QChar c : text)
        if (!byteFor(c))
            return false;
    return true;
}

std::optional<QString> quotedWhenNeeded(const QString &text)
{
    // The reader splits at commas, skips leading blanks, drops trailing ones and treats a leading
    // quote as an opening quote, so any of these needs quotes.
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.startsWith(QLatin1Char(' '))
        || text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('"')) || text.endsWith(QLatin1Char(' '))
        || text.endsWith(QLatin1Char('\t'));
    // A line break cannot be written in any form, so the text is refused.
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return std::nullopt;
    if (!needsQuotes)
        return text;
    // A quoted value ends at its first quote. A text with both a comma and a quote is refused,
    // while say "hi" goes out unquoted, as it stands.
    if (text.contains(QLatin1Char('"')))
        return std::nullopt;
    return QLatin1Char('"') + text + QLatin1Char('"');
}

FieldReader::FieldReader(QString text) : m_text(std::move(text)) { }

void FieldReader::skipBlanks()
{
    while (!atEnd() && (m_text[m_pos] == QLatin1Char(' ') || m_text[m_pos] == QLatin1Char('\t')))
        ++m_pos;
}

// After a value: pass over blanks, then one comma or one line end.
void FieldReader::skipToNextValue()
{
    skipBlanks();
    if (atEnd())
        return;
    const QChar c = m_text[m_pos];
    // Remembered for text(), which reads the end of the text after a line end as one empty value.
    m_afterLineEnd = c == QLatin1Char('\r') || c == QLatin1Char('\n');
    if (c == QLatin1Char(',')) {
        ++m_pos;
    } else if (c == QLatin1Char('\r')) {
        ++m_pos;
        if (!atEnd() && m_text[m_pos] == QLatin1Char('\n'))
            ++m_pos;
    } else if (c == QLatin1Char('\n')) {
        ++m_pos;
    }
}

std::optional<double> FieldReader::number()
{
    skipBlanks();
    if (atEnd())
        return std::nullopt;
    const qsizetype start = m_pos;
    while (!atEnd()) {
        const QChar c = m_text[m_pos];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char(',') || c == QLatin1Char('\r')
            || c == QLatin1Char('\n'))
            break;
        ++m_pos;
    }
    // The field runs to a blank, comma or line end, and only its leading number counts: "12abc"
    // gives 12, and "2.5" rounds to 2 while "3.5" rounds to 4.
    const auto value = NumberAtStart(QStringView(m_text).mid(start, m_pos - start));
    // The field and its delimiter are passed over even when they hold no number, so the next call
    // reads the next value.
    skipToNextValue();
    if (!value)
        return std::nullopt;
    return RoundHalfEven(*value);
}

std::optional<QString> FieldReader::text()
{
    // The flag is cleared on use, so only one empty value is produced at the end; a second call
    // gets nothing.
    skipBlanks();
    // An empty last line whose line end an editor dropped is still there:
    // the file ends right after the line before it.
    if (atEnd())
        return std::exchange(m_afterLineEnd, false) ? std::optional<QString>(QString()) : std::nullopt;
    QString value;
    if (m_text[m_pos] == QLatin1Char('"')) {
        // Without a closing quote, the value runs to the end of the text.
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
        const qsizetype end = close < 0 ? m_text.size() : close;
        value = m_text.mid(m_pos + 1, end - m_pos - 1);
        m_pos = close < 0 ? end : close + 1;
        // Whatever follows the closing quote up to the delimiter is dropped.
        while (!atEnd() && m_text[m_pos] != QLatin1Char(',') && m_text[m_pos] != QLatin1Char('\r')
               && m_text[m_pos] != QLatin1Char('\n'))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (!atEnd() && m_text[m_pos] != QLatin1Char(',') && m_text[m_pos] != QLatin1Char('\r')
               && m_text[m_pos] != QLatin1Char('\n'))
            ++m_pos;
        // Blanks inside the value are kept; leading ones were skipped above.
        value = m_text.mid(start, m_pos - start);
        // Trailing blanks are not part of an unquoted value.
        while (value.endsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char('\t')))
            value.chop(1);
    }
    // For ` "a b" x, next` the value is "a b", and the next call reads "next".
    skipToNextValue();
    return value;
}

} // namespace textfields
