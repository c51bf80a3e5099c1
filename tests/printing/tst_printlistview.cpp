// Paginated list printing on a recording page surface, whose metrics make
// every position one that can be worked out by hand.
#include "PrintListView.h"
#include "recordingpage.h"

#include <QTest>

namespace {

// Three columns, 4000 twips in all, on a page 10000 wide: the scale factor
// is 2.25 and the table starts at 250. Column 1 ends at 1825 with a cell
// width of 1575, so its text limit is 1500 (15 characters).
ListDescription threeColumns(int items)
{
    ListDescription d;
    d.columns = {{QStringLiteral("Name"), 700, ColumnAlignment::Left, 1},
                 {QStringLiteral("Mid"), 1300, ColumnAlignment::Centre, 2},
                 {QStringLiteral("End"), 2000, ColumnAlignment::Right, 3}};
    for (int i = 1; i <= items; ++i)
        d.items.push_back({QStringLiteral("row %1").arg(i), {QStringLiteral("b"), QStringLiteral("cc")}});
    return d;
}

struct Run {
    bool ok;
    QStringList failures;
    QList<bool> busy;
};

Run print(RecordingPage &page, const ListDescription &list, const QString &title)
{
    Run run{};
    PrintEnvironment env;
    env.busyPointer = [&](bool b) { run.busy << b; };
    env.failureMessage = [&](const QString &text, const QString &t) { run.failures << t + QLatin1Char('|') + text; };
    env.failureTitle = QStringLiteral("Markwell3");
    run.ok = gPrintListView(page, list, title, env);
    return run;
}

// A page whose last row ends exactly at H - 5R after 45 items, with the
// title's band: H - 5R = 780 + 45 * 300.
constexpr double kPageHeight = 15780;

} // namespace

class TestPrintListView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleAndHeaderRow()
    {
        PageLog log;
        RecordingPage page(log, 10000, kPageHeight);
        const Run run = print(page, threeColumns(1), QStringLiteral("Title"));
        QVERIFY(run.ok);
        QCOMPARE(run.busy, (QList<bool>{true, false}));
        // The title at 12 points, centred, underlined; the body size comes back.
        QCOMPARE(log.ops[0], QStringLiteral("text 4700 0 [Title] 12 underline"));
        // The table's top is twice the cursor after the title: 480.
        QCOMPARE(log.ops.mid(1, 5),
                 (QStringList{"fill 250 480 1825 780 80000010", "fill 250 480 1810 780 f5f5f5",
                              "fill 265 495 1825 780 80000010", "fill 265 495 1810 765 8000000f",
                              "text 325 545 [Name] 10 bold"}));
        // Centred: 1825 + (2925 - 300) / 2; right: 4750 + 4500 - 300 - 75.
        QVERIFY(log.ops.contains(QStringLiteral("text 3137.5 545 [Mid] 10 bold")));
        QVERIFY(log.ops.contains(QStringLiteral("text 8875 545 [End] 10 bold")));
        // The item row: outlined cells in the grid colour, body text not bold.
        QVERIFY(log.ops.contains(QStringLiteral("line 250 780 1825 1080 1")));
        QVERIFY(log.ops.contains(QStringLiteral("text 325 845 [row 1] 10")));
        QVERIFY(log.ops.contains(QStringLiteral("line 4750 780 9250 1080 1")));
        QVERIFY(log.ops.contains(QStringLiteral("text 8975 845 [cc] 10")));
        // The page number line, then the end of the document.
        QCOMPARE(log.ops.mid(log.ops.size() - 2), (QStringList{"text 4700 14880 [Page 1] 10", "end"}));
    }

    void withoutTitleTheTableStartsAtTheTop()
    {
        PageLog log;
        RecordingPage page(log, 10000, kPageHeight);
        QVERIFY(print(page, threeColumns(0), QString()).ok);
        QCOMPARE(log.ops[0], QStringLiteral("fill 250 0 1825 300 80000010"));
        // Columns but no items: header row, page number, end.
        QCOMPARE(log.texts(),
                 (QStringList{"text 325 65 [Name] 10 bold", "text 3137.5 65 [Mid] 10 bold",
                              "text 8875 65 [End] 10 bold", "text 4700 14880 [Page 1] 10"}));
        QCOMPARE(log.ops.last(), QStringLiteral("end"));
    }

    void pageBreaks_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("pages");
        QTest::newRow("a row ending exactly at the limit stays") << 46 << 1;
        QTest::newRow("one more breaks") << 47 << 2;
        QTest::newRow("a later page holds as many") << 46 + 46 << 2;
        QTest::newRow("three pages") << 46 + 46 + 1 << 3;
    }
    void pageBreaks()
    {
        QFETCH(int, items);
        QFETCH(int, pages);
        PageLog log;
        RecordingPage page(log, 10000, kPageHeight);
        QVERIFY(print(page, threeColumns(items), QStringLiteral("Title")).ok);
        QCOMPARE(log.ops.count(QStringLiteral("new page")), pages - 1);
        QStringList numbers;
        for (const QString &op : log.ops)
            if (op.contains(QLatin1String("[Page ")))
                numbers << op.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
        QStringList expected;
        for (int p = 1; p <= pages; ++p)
            expected << QStringLiteral("Page %1").arg(p);
        QCOMPARE(numbers, expected);
        // The lowest row of the first page ends one row above the page
        // number (H - 3R), which stands clear of the table.
        QVERIFY(log.ops.contains(QStringLiteral("line 250 14280 1825 14580 1")));
        QVERIFY(!log.ops.contains(QStringLiteral("line 250 14580 1825 14880 1")));
        if (pages > 1) {
            // A continuation page has no title but the header row again, at
            // the same top under an empty band; the rows follow it.
            const int next = log.ops.indexOf(QStringLiteral("new page"));
            QCOMPARE(log.ops[next + 1], QStringLiteral("fill 250 480 1825 780 80000010"));
            QCOMPARE(log.ops.mid(next + 5, 4),
                     (QStringList{"text 325 545 [Name] 10 bold", "fill 1825 480 4750 780 80000010",
                                  "fill 1825 480 4735 780 f5f5f5", "fill 1840 495 4750 780 80000010"}));
            const int firstRow = log.ops.indexOf(QStringLiteral("text 325 845 [row 47] 10"), next);
            QVERIFY(firstRow > next);
            QCOMPARE(log.ops[firstRow - 1], QStringLiteral("line 250 780 1825 1080 1"));
        }
    }

    void shortening_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "abcdefghijklmn"
                              << "abcdefghijklmn";
        QTest::newRow("exactly the limit is shortened") << "abcdefghijklmno"
                                                        << "abcdefghijk...";
        QTest::newRow("longer") << "abcdefghijklmnopqrstuvwxyz"
                                << "abcdefghijk...";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a hundred thousand characters") << QString(100'000, QLatin1Char('a')) << "aaaaaaaaaaa...";
    }
    void shortening()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        ListDescription list = threeColumns(0);
        list.items.push_back({text, {}});
        PageLog log;
        RecordingPage page(log, 10000, kPageHeight);
        QVERIFY(print(page, list, QString()).ok);
        QCOMPARE(log.texts()[3].section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0), shown);
        // However long the text, it is measured a few dozen times at most.
        QVERIFY2(page.measured < 100, qPrintable(QString::number(page.measured)));
    }

    void narrowColumnsAndHeaders()
    {
        ListDescription list;
        list.columns = {{QStringLiteral("A very long header"), 40, ColumnAlignment::Left, 1},
                        {QStringLiteral("B"), 3960, ColumnAlignment::Left, 2}};
        list.items.push_back({QStringLiteral("text"), {QStringLiteral("x")}});
        PageLog log;
        RecordingPage page(log, 10000, kPageHeight);
        QVERIFY(print(page, list, QString()).ok);
        const QStringList texts = log.texts();
        QVERIFY(texts[0].contains(QLatin1String("[A very long header]"))); // never shortened
        QVERIFY(texts[2].contains(QLatin1String("[...]")));                // too narrow for any text
        // Text at the 5-pixel margin.
        QCOMPARE(texts[3], QStringLiteral("text 415 365 [x] 10"));
    }

    void failures()
    {
        PageLog log;
        RecordingPage page(log, 10000, kPageHeight);
        Run run = print(page, ListDescription{}, QStringLiteral("Title"));
        QVERIFY(!run.ok);
        QCOMPARE(run.busy, (QList<bool>{true, false}));
        QCOMPARE(run.failures,
                 QStringList{QStringLiteral("Markwell3|gPrintListView() failed with the following "
                                            "error:-\r\n\r\nError Number: 11\r\nDescription:Division by zero")});
        QVERIFY(log.ops.isEmpty());

        PageLog failingLog;
        RecordingPage failing(failingLog, 10000, kPageHeight);
        failing.failOnNewPage = true;
        run = print(failing, threeColumns(60), QString());
        QVERIFY(!run.ok);
        QVERIFY(run.failures[0].endsWith(
            QLatin1String("Error Number: 482\r\nDescription:The printer could not start a new page.")));
        QVERIFY(!failingLog.ops.contains(QStringLiteral("end"))); // the job is left as it is
    }
};

QTEST_APPLESS_MAIN(TestPrintListView)
#include "tst_printlistview.moc"
