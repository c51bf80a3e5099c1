// Reading back what the program writes for other programs: a CSV file as a
// spreadsheet reads it, and the text of a PDF as pdftotext gives it.
#pragma once

#include "processes.h"

#include <QByteArray>
#include <QList>

// RFC 4180, as a spreadsheet reads it.
inline QList<QStringList> parseCsv(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += c, ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record << field, field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            record << field, field.clear();
            records << record, record.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

// As laid out on the page (-layout), or in the order it was drawn (-raw).
inline QString pdfText(const QString &path, const QString &order = QStringLiteral("-layout"))
{
    return RunForOutput(QStringLiteral("pdftotext"), {order, path, QStringLiteral("-")});
}
