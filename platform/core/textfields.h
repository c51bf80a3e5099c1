// Text fields of the two settings files: how a value is written on its line
// and how values are read back, one after the other, with the delimited
// reading rules both files share (comma or line end ends a value, blanks in
// front are skipped, a quoted text runs to its closing quote).
#pragma once

#include <limits>
#include <optional>
#include <QByteArray>
#include <QString>

namespace textfields {

// "Sign-position" form: one blank where a minus sign would stand.
QString signForm(qint64 n);
// Plain form: digits, with a minus sign when negative.
QString plainForm(qint64 n);

// Every line of a settings file ends in CR LF.
inline const QString kLineEnd = QStringLiteral("\r\n");
// A number's line: sign-position form, one trailing blank, the line end.
QString numberLine(qint64 n);

// Settings files are single-byte text in the Windows-1252 code page.
QByteArray toCodePage(const QString &text);
QString fromCodePage(const QByteArray &bytes);
// True when every character of the text has a place in the code page.
bool fitsCodePage(const QString &text);

// How a letter is written so that FieldReader gives it back unchanged, or
// nothing when no form of the line can carry it (a letter that holds a
// double quote and also needs quoting).
std::optional<QString> quotedWhenNeeded(const QString &text);

// Reads the values of a settings file one after the other.
class FieldReader {
public:
    explicit FieldReader(QString text);

    // A number: it ends at the first blank, comma or line end, and is read
    // as a typed number is ("90.5", "&H5A"), rounded half to even. Nothing
    // when the text there does not begin with a number or the file has ended.
    std::optional<double> number();
    // A number that fits the whole-number type T, or nothing.
    template <class T> std::optional<T> whole()
    {
        const auto n = number();
        if (!n || !(*n >= double(std::numeric_limits<T>::min()) && *n <= double(std::numeric_limits<T>::max())))
            return std::nullopt;
        return T(*n);
    }
    // A text: it runs to the next comma or line end; a value that begins
    // with a double quote runs to the next double quote. Nothing when the
    // file has ended, except for the empty last line of a file that lacks
    // its final line end.
    std::optional<QString> text();

private:
    void skipBlanks();
    void skipToNextValue();
    bool atEnd() const { return m_pos >= m_text.size(); }

    QString m_text;
    qsizetype m_pos = 0;
    bool m_afterLineEnd = false; // the last value ended its line
};

} // namespace textfields
