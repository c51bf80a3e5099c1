// Students read from what a teacher pastes or opens: a column of counts,
// names and counts from a spreadsheet or a CSV file, quoted names, blank
// lines, headings, rows that cannot be graded (kept), and the records of
// RFC 4180.
#include "classtext.h"

#include <QLocale>
#include <QTest>

class TestClassText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows with an "es" locale set the process-wide default, so it goes back to C after each test
    // function.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void readClassText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("rows"); // "student|wrong"
        QTest::addColumn<QString>("columns");  // "names", "counts" or both
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QString>("total");
        // The headings and total default to empty, so a row that gives none expects an empty list
        // and an empty string, which is what value_or yields when read() has none.
        const auto row = [](const char *name, const char *text, QStringList rows, const char *columns,
                            QStringList headings = {}, const char *total = "", const char *locale = "C") {
            QTest::newRow(name) << QString::fromUtf8(text) << locale << rows << columns << headings << total;
        };
        row("a column of counts", "3\n5\n12\n", {"|3", "|5", "|12"}, "counts");
        // CR LF ends lines, lines that are blank or only spaces are dropped, and counts are
        // trimmed.
        row("blank lines and CR LF", "3\r\n\r\n 5 \r\n  \r\n", {"|3", "|5"}, "counts");
        row("a column of names", "Ann\nBob\n", {"Ann|", "Bob|"}, "names");
        row("tabs, from a spreadsheet", "Ann\t3\nBob\t5\n", {"Ann|3", "Bob|5"}, "names counts");
        // With tabs as the separator, a comma is part of the name.
        row("tabs, a comma in a name", "Smith, Ann\t3\n", {"Smith, Ann|3"}, "names counts");
        row("commas", "Ann,3\r\nBob,5", {"Ann|3", "Bob|5"}, "names counts");
        row("quoted names with commas and quotes", "\"Smith, Ann\",3\n\"O\"\"Brien, Bob\",5\n",
            {"Smith, Ann|3", "O\"Brien, Bob|5"}, "names counts");
        row("a quoted line break", "\"Ann\nMarie\",3\nBob,4", {"Ann\nMarie|3", "Bob|4"}, "names counts");
        // Under "es", semicolons separate the fields, and "2,5" is kept as typed; reading it as a
        // count is left to grading.
        row("semicolons and decimal commas", "Ana;2,5\nLuis;3\n", {"Ana|2,5", "Luis|3"}, "names counts", {}, "", "es");
        row("a column of decimal commas", "2,5\n3\n", {"|2,5", "|3"}, "counts", {}, "", "es");
        // Without headings, only the first two columns are used.
        row("more columns than two", "Ann\t3\t93\tA\n", {"Ann|3"}, "names counts");
        // Rows whose counts cannot be graded are kept as read, including an empty count and a row
        // with no name.
        row("rows that cannot be graded are kept", "Ann\t3\nBob\tabc\nCy\t-2\nDee\t\n\t4\nEd\t99\n",
            {"Ann|3", "Bob|abc", "Cy|-2", "Dee|", "|4", "Ed|99"}, "names counts");
        row("headings", "Name\tWrong\nAnn\t3\nBob\t5\n", {"Ann|3", "Bob|5"}, "names counts", {"Name", "Wrong"});
        row("a heading over counts", "Wrong\n3\n5\n", {"|3", "|5"}, "counts", {"Wrong"});
        // The BOM never reaches the first heading, the apostrophe written before "=2" is dropped
        // on reading, and the total comes from the Problems column.
        row("a class as Quillbox writes it",
            "\xEF\xBB\xBFStudent,Wrong,Problems,Percent,Letter\r\nAnn,3,40,93,A\r\n\"Smith, Bob\",'=2,40,,\r\n",
            {"Ann|3", "Smith, Bob|=2"}, "names counts", {"Student", "Wrong", "Problems", "Percent", "Letter"}, "40");
        // Columns are matched by their headings, not by position.
        row("its columns found by their headings", "Wrong,Student,Problems\n3,Ann,40\n", {"Ann|3"}, "names counts",
            {"Wrong", "Student", "Problems"}, "40");
        // Text that is only whitespace gives no rows and neither column.
        row("nothing", " \n\n", {}, "");
    }
    void readClassText()
    {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        // The locale is set before reading because the decimal-comma rows depend on it.
        QLocale::setDefault(QLocale(locale));
        const ClassText read = ReadClassText(text);
        QStringList rows;
        for (const ClassRow &r : read.rows)
            rows << r.student + QLatin1Char('|') + r.wrong;
        QTEST(rows, "rows");
        QStringList columns;
        if (read.names)
            columns << QStringLiteral("names");
        if (read.counts)
            columns << QStringLiteral("counts");
        // The found columns are joined with a space: "names counts", "names", "counts", or "" when
        // neither is found.
        QTEST(columns.join(QLatin1Char(' ')), "columns");
        QTEST(read.headings.value_or(QStringList()), "headings");
        QTEST(read.total.value_or(QString()), "total");
    }

    void records_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QList<QStringList>>("records");
        // Inside quotes a doubled quote becomes one and the comma is kept; CR LF ends the record.
        QTest::newRow("quoted") << "a,\"b,c\",\"d\"\"e\"\r\nf"
                                << "," << QList<QStringList>{{"a", "b,c", "d\"e"}, {"f"}};
        // Two commas give three empty fields, and a pair of quotes gives one empty field.
        QTest::newRow("empty fields") << ",,\n\"\""
                                      << "," << QList<QStringList>{{"", "", ""}, {""}};
        // A bare CR also ends a record, while the CR LF inside the quotes stays in the field.
        QTest::newRow("a line break in quotes, CR ends") << "\"x\r\ny\"\rz"
                                                         << "," << QList<QStringList>{{"x\r\ny"}, {"z"}};
        // An empty separator column becomes a null QChar, so each line is one field with its
        // commas and tabs kept.
        QTest::newRow("no separator") << "a,b\tc\n"
                                      << "" << QList<QStringList>{{"a,b\tc"}};
        // A quote that does not start a field is taken as a literal character.
        QTest::newRow("a quote inside a field stays") << "5\" tall,3"
                                                      << "," << QList<QStringList>{{"5\" tall", "3"}};
    }
    void records()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        const std::vector<QStringList> read = ReadRecords(text, separator.isEmpty() ? QChar() : separator.front());
        // The vector is copied into a QList so it can be compared with the column's type.
        QTEST(QList<QStringList>(read.begin(), read.end()), "records");
    }
};

QTEST_GUILESS_MAIN(TestClassText)
#include "tst_classtext.moc"
