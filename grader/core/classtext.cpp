/*
 * Parses pasted or loaded text into a ClassText. separatorOf picks the cell separator, ReadRecords
 * splits the text into records with CSV quoting, and ReadClassText drops blank records, takes a
 * heading line if there is one, and decides which columns hold names, counts and the total.
 * ClassHeading gives the column titles used when showing and writing. The same titles, translated
 * or in English, are recognised when read back.
 */
#include "classtext.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

// English headings, marked for translation; the static_assert keeps one for each column.
const char *const kHeadings[] = {QT_TRANSLATE_NOOP("ClassText", "Student"), QT_TRANSLATE_NOOP("ClassText", "Wrong"),
                                 QT_TRANSLATE_NOOP("ClassText", "Problems"), QT_TRANSLATE_NOOP("ClassText", "Percent"),
                                 QT_TRANSLATE_NOOP("ClassText", "Letter")};
static_assert(std::size(kHeadings) == size_t(ClassColumn::Count));

// Any Number reading counts, negative or far too large included; "2.3" does not.
bool isNumber(const QString &field) { return ReadCount(field).kind == CountReading::Kind::Number; }

bool blank(const QStringList &record)
{
    // A record with no fields counts as blank too.
    return std::all_of(record.begin(), record.end(), [](const QString &f) { return f.trimmed().isEmpty(); });
}

// The cells split by: tabs where there are any (a spreadsheet's cells),
// else semicolons, else commas, counted outside quotes. Where decimals
// are written with a comma, a column of such numbers has no separator.
QChar separatorOf(QStringView text)
{
    int tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\t'))
            ++tabs;
        else if (c == QLatin1Char(';'))
            ++semicolons;
        else if (c == QLatin1Char(','))
            ++commas;
    }
    if (tabs > 0)
        return QLatin1Char('\t');
    if (semicolons > 0)
        return QLatin1Char(';');
    if (commas == 0)
        return {};
    // Only commas: each whole line is read as one field, and commas split cells only if some line
    // is not a count. Where the decimal point is a comma, lines like "2,5" stay one column of
    // counts, while "Ann,3" splits.
    for (const QStringList &line : ReadRecords(text, {}))
        if (!blank(line) && !isNumber(line.front()))
            return QLatin1Char(',');
    return {};
}

// What Quillbox writes in front of a text that a spreadsheet would run as
// a formula (an apostrophe) is taken off again.
QString cellText(const QStringList &record, int column)
{
    // A missing column, -1 included, reads as empty.
    if (column < 0 || column >= record.size())
        return {};
    QString text = record[column].trimmed();
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    // An apostrophe is taken off only when a formula start follows it: "'=1" becomes "=1", while
    // "'ok" stays as it is.
    if (text.size() > 1 && text.front() == QLatin1Char('\'') && kFormulaStarts.contains(text[1]))
        text.remove(0, 1);
    return text;
}

int headingColumn(const QStringList &headings, ClassColumn column)
{
    for (int c = 0; c < headings.size(); ++c) {
        const QString h = headings[c].trimmed();
        // Matches the translated or the English heading, ignoring case and surrounding blanks; the
        // first match wins.
        if (h.compare(ClassHeading(column), Qt::CaseInsensitive) == 0
            || h.compare(QLatin1String(kHeadings[int(column)]), Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

} // namespace

QString ClassHeading(ClassColumn column) { return QCoreApplication::translate("ClassText", kHeadings[int(column)]); }

std::vector<QStringList> ReadRecords(QStringView text, QChar separator)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false, wasQuoted = false;
    const auto endField = [&] {
        record << field;
        field.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endField();
        records.push_back(std::move(record));
        record.clear();
    };
    // A quote opens only at the start of a field, and only once; anywhere else it is text. Inside
    // quotes a doubled quote is one quote, and separators and line breaks are kept. After the
    // closing quote, characters go on into the same field.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else
                quoted = false;
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == separator && !separator.isNull()) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts as one line end.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            endRecord();
        } else {
            field += c;
        }
    }
    // Keeps a last line that has no line end, and a final "" as one empty field; a trailing line
    // end adds no empty record.
    if (!field.isEmpty() || !record.isEmpty() || wasQuoted)
        endRecord();
    return records;
}

ClassText ReadClassText(QStringView text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text = text.mid(1);
    std::vector<QStringList> records = ReadRecords(text, separatorOf(text));
    // Empty lines become records of one empty field and are dropped here, before the heading
    // check.
    std::erase_if(records, blank);
    ClassText out;
    if (records.empty())
        return out;
    const auto hasNumber = [](const QStringList &r) { return std::any_of(r.begin(), r.end(), isNumber); };
    // A single record is never taken for headings, since no later record has a number.
    if (!hasNumber(records.front()) && std::any_of(records.begin() + 1, records.end(), hasNumber)) {
        out.headings = records.front();
        records.erase(records.begin());
    }
    int width = 0;
    for (const QStringList &r : records)
        width = std::max(width, int(r.size()));
    // With two or more columns, names are in the first and counts in the second. With one column
    // the cells are counts, unless no line has a number, in which case they are names: "Ann" and
    // "Bob" alone are names, "3" and "4" are counts.
    int names = width >= 2 ? 0 : -1, counts = width >= 2 ? 1 : 0, total = -1;
    if (width == 1 && !std::any_of(records.begin(), records.end(), hasNumber))
        names = 0, counts = -1; // a column of names
    // Headings that are found move those columns; columns whose heading is not found keep the
    // positions above.
    if (out.headings) {
        for (auto [column, found] :
             {std::pair{ClassColumn::Student, &names}, {ClassColumn::Wrong, &counts}, {ClassColumn::Problems, &total}})
            if (const int c = headingColumn(*out.headings, column); c >= 0)
                *found = c;
    }
    out.names = names >= 0;
    out.counts = counts >= 0;
    out.rows.reserve(records.size());
    for (const QStringList &r : records) {
        out.rows.push_back(Row(cellText(r, names), cellText(r, counts)));
        // Takes the first non-empty Problems cell; without a Problems heading, total stays -1 and
        // nothing is read.
        if (!out.total && !cellText(r, total).isEmpty())
            out.total = cellText(r, total);
    }
    return out;
}
