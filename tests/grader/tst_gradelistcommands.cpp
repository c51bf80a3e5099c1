// The grade lists' own commands through the real windows: copying the
// selected row and all rows, the CSV file parsed back, the PDF read back
// against the printed card, printing on a printer the teacher picks, the
// same commands in the grader's File menu, and each grading option
// followed by all of them.
#include "controls.h"
#include "documents.h"
#include "frmCard.h"
#include "frmMake.h"
#include "gui.h"
#include "recorders.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <sys/stat.h>

class TestGradeListCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    frmMake *w = nullptr;

    QAction *command(QTreeView *list, const char *name) { return list->findChild<QAction *>(QLatin1String(name)); }

private Q_SLOTS:
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        app->ctx->windows.show(WindowId::Make);
        w = &app->ctx->windows.get<frmMake>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() { app.reset(); }

    void contextMenusOfBothLists()
    {
        for (QTreeView *list : {w->ListView1, app->ctx->windows.get<frmCard>().ListView1}) {
            QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
            QStringList captions;
            for (QAction *a : list->actions())
                captions << a->text();
            QCOMPARE(captions, (QStringList{"Copy", "Copy All Rows", "Save as PDF...", "Save as CSV...", "Print..."}));
        }
    }

    void copyTheSelectedRowAndAllRows()
    {
        typeAndEnter(w->txtTotalNum, QStringLiteral("8"));
        clickRow(w->ListView1, 2);
        QTest::keyClick(w->ListView1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3\t63\tD"));
        QTest::keyClick(w->ListView1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 10); // header, 8 rows, and the last line's end
        QCOMPARE(lines[0], QStringLiteral("WRG\tGRD\tLTR"));
        QCOMPARE(lines[8], QStringLiteral("8\t0\tF"));
    }

    // Letters with commas and quotes come back from the file unchanged.
    void csvParsesBackToTheList()
    {
        app->ctx->grader.scale[1].LetterGrade = QStringLiteral("B, \"good\"");
        typeAndEnter(w->txtTotalNum, QStringLiteral("12"));
        const QString path = app->file(QStringLiteral("grades.csv"));
        app->files.answers.push_back(path);
        auto &card = app->ctx->windows.get<frmCard>();
        command(card.ListView1, "actSaveCsv")->trigger();
        const QList<QStringList> records = parseCsv(app->read(QStringLiteral("grades.csv")));
        QCOMPARE(records.size(), 13);
        QCOMPARE(records[0], (QStringList{"Problems", "Wrong", "Grade", "Letter Grade"}));
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(records[r + 1][c], card.ListView1->model()->index(r, c).data(Qt::EditRole).toString());
        QCOMPARE(records[2][3], QStringLiteral("B, \"good\"")); // 2 wrong of 12: 83
        QVERIFY(app->messages.shown.empty());
        // Cancelled, nothing is written.
        QFile::remove(path);
        command(card.ListView1, "actSaveCsv")->trigger();
        QVERIFY(!QFile::exists(path));
    }

    // A letter a spreadsheet would run as a formula reaches it as plain
    // text, through the file and the clipboard alike; numbers stay
    // numbers, and a line break never splits a copied row.
    void cellsAreNeverFormulas_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("csv");  // the cell as a CSV reader reads it
        QTest::addColumn<QString>("copy"); // the cell on the clipboard
        const auto row = [](const char *name, const QString &letter, const QString &csv, const QString &copy) {
            QTest::newRow(name) << letter << csv << copy;
        };
        row("plain", "A+", "A+", "A+");
        row("hyperlink", "=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")");
        row("plus", "+SUM(1,2)", "'+SUM(1,2)", "'+SUM(1,2)");
        row("minus", "-2+3", "'-2+3", "'-2+3");
        row("at", "@SUM(A1)", "'@SUM(A1)", "'@SUM(A1)");
        row("tab", "\tx", "'\tx", "' x");
        row("carriage return", "\rx", "'\rx", "' x");
        row("a negative number", "-50", "-50", "-50");
        row("a number", "+7.5", "+7.5", "+7.5");
        row("line break inside", "Very\ngood", "Very\ngood", "Very good");
        row("equals inside", "A=B", "A=B", "A=B");
    }
    void cellsAreNeverFormulas()
    {
        QFETCH(QString, letter);
        LetterGradeScale scale{};
        scale[0] = {0, 100, letter};
        app->ctx->grader.scale = scale;
        typeAndEnter(w->txtTotalNum, QStringLiteral("1")); // one row: 1 wrong, 0 %
        auto &card = app->ctx->windows.get<frmCard>();
        app->files.answers.push_back(app->file(QStringLiteral("grades.csv")));
        command(card.ListView1, "actSaveCsv")->trigger();
        const QList<QStringList> records = parseCsv(app->read(QStringLiteral("grades.csv")));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[1].mid(0, 3), (QStringList{"1", "1", "0"})); // problems, wrong, grade
        QTEST(records[1][3], "csv");

        command(w->ListView1, "actCopyAll")->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3); // the header, the row, and the row's line end
        const QStringList cells = lines[1].split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells.mid(0, 2), (QStringList{"1", "0"}));
        QTEST(cells[2], "copy");
    }

    void pdfIsThePrintedCard()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed (package poppler-utils)");
        typeAndEnter(w->txtTotalNum, QStringLiteral("60"));
        ToolbarButton(w->Toolbar1, QStringLiteral("Print"))->trigger(); // the test's printer is printed.pdf
        app->files.answers.push_back(app->file(QStringLiteral("saved.pdf")));
        command(w->ListView1, "actSavePdf")->trigger();
        const QString printed = pdfText(app->file(QStringLiteral("printed.pdf")));
        QVERIFY(printed.contains(QLatin1String("Markwell 3.0 Grade Card")));
        QVERIFY(printed.contains(QLatin1String("Page 2")));
        QCOMPARE(pdfText(app->file(QStringLiteral("saved.pdf"))), printed);
    }

    // A named pipe where the file should go is refused by name, at once:
    // nothing waits for a reader, and the pipe stays a pipe.
    void aTargetThatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("PDF") << "actSavePdf";
        QTest::newRow("CSV") << "actSaveCsv";
    }
    void aTargetThatIsNoFileIsRefused()
    {
        QFETCH(QString, command);
        typeAndEnter(w->txtTotalNum, QStringLiteral("8"));
        const QString pipe = app->file(QStringLiteral("a pipe"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        app->files.answers.push_back(pipe);
        this->command(w->ListView1, command.toLatin1().constData())->trigger();
        QCOMPARE(app->messages.shown.size(), size_t(1));
        QCOMPARE(app->messages.shown[0].title, QStringLiteral("Markwell 3.0"));
        const QString told = app->messages.shown[0].text;
        QVERIFY2(told.contains(QDir::toNativeSeparators(pipe) + QStringLiteral(" is not a regular file")),
                 qPrintable(told));
        QVERIFY(QFileInfo(pipe).isFile() == false && QFileInfo(pipe).exists());
    }

    void printOnAChosenPrinter()
    {
        command(w->ListView1, "actPrint")->trigger(); // no list yet
        QCOMPARE(app->messages.shown.size(), size_t(1));
        QVERIFY(!QFile::exists(app->file(QStringLiteral("chosen printer.pdf"))));
        typeAndEnter(w->txtTotalNum, QStringLiteral("8"));
        command(w->ListView1, "actPrint")->trigger();
        QVERIFY(QFile(app->file(QStringLiteral("chosen printer.pdf"))).size() > 0);
        QVERIFY(!QFile::exists(app->file(QStringLiteral("printed.pdf")))); // not the default printer
    }

    // The File menu holds the grader list's own commands; from there their
    // keys work anywhere in the window.
    void fileMenuCommands()
    {
        typeAndEnter(w->txtTotalNum, QStringLiteral("8"));
        const QList<QAction *> file = w->findChild<QMenu *>(QStringLiteral("mnuFile"))->actions();
        app->files.answers.push_back(app->file(QStringLiteral("list.csv")));
        file[0]->trigger(); // Save as CSV...
        QCOMPARE(parseCsv(app->read(QStringLiteral("list.csv"))).value(3), (QStringList{"3", "63", "D"}));
        w->txtTotalNum->setFocus();
        QTest::keyClick(w->txtTotalNum, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(QFile(app->file(QStringLiteral("chosen printer.pdf"))).size() > 0);
    }

    // Each option through the real window: the large boxes, the copied row,
    // the CSV file and the printed card all follow it.
    void eachOptionEndToEnd_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("row"); // the list's row for that count of wrong answers
        QTest::addColumn<QString>("printed");
        QTest::newRow("half points") << "mnuHalfPoints"
                                     << "25"
                                     << "2.5" << QStringList{"2.5", "90", "A"} << 4 << "25\\s+2.5\\s+90\\s+A";
        QTest::newRow("decimals") << "mnuDecimals"
                                  << "8"
                                  << "1" << QStringList{"1", "87.5", "B"} << 0 << "8\\s+1\\s+87.5\\s+B";
        QTest::newRow("row for 0 wrong") << "mnuZeroRow"
                                         << "8"
                                         << "0" << QStringList{"0", "100", "A"} << 0 << "8\\s+0\\s+100\\s+A";
    }
    void eachOptionEndToEnd()
    {
        QFETCH(QString, option);
        QFETCH(QString, total);
        QFETCH(QString, wrong);
        QFETCH(QStringList, shown);
        QFETCH(int, row);
        QFETCH(QString, printed);
        w->findChild<QAction *>(option)->trigger();
        replaceText(w->txtTotalNum, total);
        typeAndEnter(w->txtSingleProblem, wrong);
        QCOMPARE((QStringList{w->txtNumberMissed->text(), w->txtSingleGrade->text(), w->txtLetterGrade->text()}),
                 shown);

        clickRow(w->ListView1, row);
        QTest::keyClick(w->ListView1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), shown.join(QLatin1Char('\t')));

        app->files.answers.push_back(app->file(QStringLiteral("card.csv")));
        command(app->ctx->windows.get<frmCard>().ListView1, "actSaveCsv")->trigger();
        QCOMPARE(parseCsv(app->read(QStringLiteral("card.csv"))).value(row + 1), QStringList{total} + shown);

        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed (package poppler-utils)");
        ToolbarButton(w->Toolbar1, QStringLiteral("Print"))->trigger();
        const QString text = pdfText(app->file(QStringLiteral("printed.pdf")));
        QVERIFY2(text.contains(QRegularExpression(printed)), qPrintable(text.left(600)));
        QVERIFY(app->messages.shown.empty());
    }
};

QTEST_MAIN(TestGradeListCommands)
#include "tst_gradelistcommands.moc"
