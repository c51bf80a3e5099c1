#include "gradelisttext.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A spreadsheet runs a cell that begins with one of these as a formula
// ("=HYPERLINK(...)", "+SUM(1,2)", "@SUM(A1)"), or may take it apart.
bool startsLikeAFormula(const QString &text)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && kFormulaStarts.contains(text.front());
}

bool isNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
    return number.match(text).hasMatch();
}

// A cell as another program is to read it: a number as it stands ("-50"
// stays a number); a text that a spreadsheet would run as a formula with
// the apostrophe in front that makes it plain text there.
QString cell(const QAbstractItemModel &list, int row, int column)
{
    const QModelIndex index = list.index(row, column);
    const QVariant plain = index.data(Qt::EditRole);
    const QString text = plain.isValid() ? plain.toString() : index.data().toString();
    if (startsLikeAFormula(text) && !isNumber(text))
        return QLatin1Char('\'') + text;
    return text;
}

// On the clipboard a tab ends a cell and a line break a row, so neither
// may stand inside one.
QString tabCell(QString text)
{
    for (QChar &c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

QStringList header(const QAbstractItemModel &list)
{
    QStringList cells;
    for (int c = 0; c < list.columnCount(); ++c)
        cells << list.headerData(c, Qt::Horizontal).toString();
    return cells;
}

QStringList cells(const QAbstractItemModel &list, int row)
{
    QStringList out;
    for (int c = 0; c < list.columnCount(); ++c)
        out << cell(list, row, c);
    return out;
}

// A field in quotes when it holds a comma, a quote or a line break, or
// begins or ends with a blank that a spreadsheet might drop.
QString csvField(const QString &text)
{
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.startsWith(QLatin1Char(' '))
        || text.endsWith(QLatin1Char(' '));
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString csvRecord(const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields)
        out << csvField(f);
    return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QString tabRow(const QStringList &fields)
{
    QStringList out;
    for (const QString &f : fields)
        out << tabCell(f);
    return out.join(QLatin1Char('\t'));
}

} // namespace

QString RowAsTabs(const QAbstractItemModel &list, int row) { return tabRow(cells(list, row)); }

QString RowsAsTabs(const QAbstractItemModel &list)
{
    QString text = tabRow(header(list)) + QLatin1Char('\n');
    for (int r = 0; r < list.rowCount(); ++r)
        text += RowAsTabs(list, r) + QLatin1Char('\n');
    return text;
}

QByteArray ListAsCsv(const QAbstractItemModel &list)
{
    QString text = csvRecord(header(list));
    for (int r = 0; r < list.rowCount(); ++r)
        text += csvRecord(cells(list, r));
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
