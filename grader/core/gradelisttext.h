// A grade list as text for other programs: tab-separated rows for the
// clipboard, which a spreadsheet pastes into cells, and CSV (RFC 4180) for
// a file. Each cell is taken in its plain form (Qt::EditRole where the list
// gives one: a number without the blank that stands in place of its sign).
// A text cell is never a formula there: one that begins with =, +, -, @, a
// tab or a carriage return gets the apostrophe in front that spreadsheets
// take for plain text; and no cell on the clipboard holds a tab or line
// break that would split its row.
#pragma once

#include <QByteArray>
#include <QString>

class QAbstractItemModel;

QString RowAsTabs(const QAbstractItemModel &list, int row);
// The header, then every row; each line ends in a line feed.
QString RowsAsTabs(const QAbstractItemModel &list);
// UTF-8 with a byte order mark (so that spreadsheets read letters such as
// "é" rightly), the header, then every row, each record ended by CR LF.
QByteArray ListAsCsv(const QAbstractItemModel &list);
