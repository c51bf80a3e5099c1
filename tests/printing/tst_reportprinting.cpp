// A report on a recording page: the title, the columns of lines, the
// chart's counts over their labels, the table's header row at the top of
// every page it reaches, "Page n" at every foot, and a failure told.
#include "recordingpage.h"
#include "reportprinting.h"

#include <QTest>

namespace {

Report classOf(int students)
{
    Report r;
    r.title = QStringLiteral("Class");
    r.columns = {{{QStringLiteral("Students"), QString::number(students)}, {QStringLiteral("Mean"), "72.5"}},
                 {{QStringLiteral("A"), "2"}, {QStringLiteral("B"), "0"}, {QStringLiteral("F"), "1"}}};
    r.chartTitle = QStringLiteral("Letters");
    r.bars = {{QStringLiteral("A"), 2}, {QStringLiteral("B"), 0}, {QStringLiteral("F"), 1}};
    r.table.columns = {{QStringLiteral("Student"), 3, ColumnAlignment::Left, 1},
                       {QStringLiteral("Percent"), 1, ColumnAlignment::Centre, 2}};
    for (int i = 1; i <= students; ++i)
        r.table.items.push_back({QStringLiteral("S%1").arg(i), {QString::number(i)}});
    return r;
}

// The texts printed on each page, "new page" between them.
QList<QStringList> pages(const PageLog &log)
{
    QList<QStringList> out{{}};
    for (const QString &op : log.ops) {
        if (op == QLatin1String("new page"))
            out << QStringList();
        else if (op.startsWith(QLatin1String("text ")))
            out.back() << op.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
    }
    return out;
}

} // namespace

class TestReportPrinting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesOfAClass()
    {
        PageLog log;
        RecordingPage page(log, 11000, 15000);
        PrintEnvironment env;
        QVERIFY(PrintReport(page, classOf(80), env));
        QCOMPARE(log.ops.back(), QStringLiteral("end"));
        const QList<QStringList> printed = pages(log);
        QVERIFY(printed.size() >= 3);
        // Page 1: the title, the lines in their columns, the chart (each
        // count over its label, bar by bar), then the table.
        const QStringList first = printed[0];
        QCOMPARE(first.mid(0, 11),
                 (QStringList{"Class", "Students", "80", "Mean", "72.5", "A", "2", "B", "0", "F", "1"}));
        QCOMPARE(first.mid(11, 7), (QStringList{"Letters", "2", "A", "0", "B", "1", "F"}));
        QCOMPARE(first.mid(18, 4), (QStringList{"Student", "Percent", "S1", "1"}));
        // Every page starts with the header row, ends with its number, and
        // the students run on without a gap.
        int next = 1;
        for (qsizetype p = 0; p < printed.size(); ++p) {
            QStringList rows = printed[p];
            if (p == 0)
                rows = rows.mid(18);
            QCOMPARE(rows.mid(0, 2), (QStringList{"Student", "Percent"}));
            QCOMPARE(rows.back(), QStringLiteral("Page %1").arg(p + 1));
            for (qsizetype i = 2; i + 1 < rows.size(); i += 2)
                QCOMPARE(rows[i], QStringLiteral("S%1").arg(next++));
        }
        QCOMPARE(next, 81);
        // A bar for each count but 0, in the grader's dark blue.
        QCOMPARE(log.ops.filter(QStringLiteral(" c00000")).size(), 2);
    }

    void aFailureIsTold()
    {
        PageLog log;
        RecordingPage page(log, 11000, 15000);
        page.failOnNewPage = true;
        PrintEnvironment env;
        QStringList told;
        env.failureMessage
            = [&](const QString &text, const QString &title) { told << title + QLatin1Char('|') + text; };
        env.failureTitle = QStringLiteral("Markwell3");
        QVERIFY(!PrintReport(page, classOf(80), env));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith(QLatin1String("Markwell3|")) && told[0].contains(QLatin1String("482")),
                 qPrintable(told[0]));
    }
};

QTEST_GUILESS_MAIN(TestReportPrinting)
#include "tst_reportprinting.moc"
