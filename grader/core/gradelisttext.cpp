#include "gradelisttext.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace {

QString cell(const QAbstractItemModel &list, int row, int column)
{
    const QModelIndex index = list.index(row, column);
    const QVariant plain = index.data(Qt::EditRole);
    return plain.isValid() ? plain.toString() : index.data().toString();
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

} // namespace

QString RowAsTabs(const QAbstractItemModel &list, int row) { return cells(list, row).join(QLatin1Char('\t')); }

QString RowsAsTabs(const QAbstractItemModel &list)
{
    QString text = header(list).join(QLatin1Char('\t')) + QLatin1Char('\n');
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
