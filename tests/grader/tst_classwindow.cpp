// The Class window as a teacher uses it: opened from the grader, students
// typed and pasted (and the paste undone and redone), graded with the
// grader's total, scale and options as they change, saved and opened as
// CSV, saved as PDF with its summary and chart, printed, copied, and the
// question before unsaved changes are closed away.
#include "classmodel.h"
#include "classtable.h"
#include "controls.h"
#include "documents.h"
#include "frmClass.h"
#include "frmMake.h"
#include "frmMenu.h"
#include "gui.h"
#include "letterchart.h"
#include "recorders.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUndoStack>

namespace {

// Each student as "name|wrong|percent|letter", as the table shows them.
QStringList shown(const frmClass &w)
{
    QStringList rows;
    const QAbstractItemModel &m = *w.StudentRows;
    for (int r = 0; r + 1 < m.rowCount(); ++r)
        rows << QStringList{m.index(r, 0).data().toString(), m.index(r, 1).data().toString(),
                            m.index(r, 3).data().toString(), m.index(r, 4).data().toString()}
                    .join(QLatin1Char('|'));
    return rows;
}

} // namespace

class TestClassWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    frmMake *make = nullptr;
    frmClass *w = nullptr;

    // The grader's total, typed there as a teacher would.
    void graderTotal(const QString &total)
    {
        replaceText(make->txtTotalNum, total);
        make->BuildGradeList();
    }
    void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        w->commands().paste->trigger();
        QApplication::processEvents(); // the summary follows the change
    }

private Q_SLOTS:
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        app->ctx->windows.show(WindowId::Make);
        make = &app->ctx->windows.get<frmMake>();
        graderTotal(QStringLiteral("20"));
        // Edit, Grade a Class... in the grader (Ctrl+K).
        QAction *open = make->findChild<QAction *>(QStringLiteral("mnuGradeClass"));
        QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        open->trigger();
        w = &app->ctx->windows.get<frmClass>();
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() { app.reset(); }

    void typedCountsAreGradedAndEnterMovesDown()
    {
        w->Students->setFocus();
        w->Students->setCurrentIndex(w->StudentRows->index(0, 1));
        for (const char *count : {"2", "5", "x"}) {
            QTest::keyClicks(w->Students, QLatin1String(count));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(w->Students->currentIndex().row(), 3); // the empty row below them
        QApplication::processEvents();
        QCOMPARE(shown(*w), (QStringList{"|2|90|A", "|5|75|C", "|x|Not a count|"}));
        QVERIFY(w->Summary->text().contains(QLatin1String("Cannot be graded")));
        QVERIFY(w->isWindowModified());
        QCOMPARE(w->Edits->count(), 3); // each typed cell one step
    }

    void aPasteIsUndoneAndRedone()
    {
        paste(QStringLiteral("Name\tWrong\nAnn\t2\nBob\t5\n\"Cy, Jr\"\t-1\n"));
        const QStringList pasted{"Ann|2|90|A", "Bob|5|75|C", "Cy, Jr|-1|Negative|"};
        QCOMPARE(shown(*w), pasted);
        QVERIFY(w->statusBar()->currentMessage().contains(QLatin1String("headings")));
        QCOMPARE(w->commands().undo->text(), QStringLiteral("Undo Paste"));
        w->commands().undo->trigger();
        QApplication::processEvents();
        QCOMPARE(shown(*w), QStringList());
        QVERIFY(!w->isWindowModified());
        QCOMPARE(w->Chart->countsText(), QStringLiteral("A: 0, B: 0, C: 0, D: 0, F: 0"));
        w->commands().redo->trigger();
        QApplication::processEvents();
        QCOMPARE(shown(*w), pasted);
        QCOMPARE(w->Chart->countsText(), QStringLiteral("A: 1, B: 0, C: 1, D: 0, F: 0"));
        // A column of counts pasted at Bob keeps the names; one undo puts
        // the old counts back.
        w->Students->setCurrentIndex(w->StudentRows->index(1, 1));
        paste(QStringLiteral("0\n20\n"));
        QCOMPARE(shown(*w), (QStringList{"Ann|2|90|A", "Bob|0|100|A", "Cy, Jr|20|0|F"}));
        w->commands().undo->trigger();
        QCOMPARE(shown(*w), pasted);
    }

    // The grades follow the grader's total, scale and options as soon as
    // the window looks; the total typed in the window is the grader's.
    void followsTheGrader()
    {
        paste(QStringLiteral("Ann\t3\nBob\t2.5\n"));
        QCOMPARE(shown(*w), (QStringList{"Ann|3|85|B", "Bob|2.5|Half points are off|"}));
        graderTotal(QStringLiteral("8"));
        app->ctx->grader.options = {true, true, false}; // half points and decimals
        w->activateWindow();
        QTest::qWait(600); // the window looks twice a second
        QCOMPARE(shown(*w), (QStringList{"Ann|3|62.5|D", "Bob|2.5|68.8|D"}));
        QCOMPARE(w->txtTotal->text(), QStringLiteral("8"));
        replaceText(w->txtTotal, QStringLiteral("10"));
        QTest::keyClick(w->txtTotal, Qt::Key_Return);
        QCOMPARE(make->txtTotalNum->text(), QStringLiteral("10"));
        QCOMPARE(app->ctx->grader.problemTotal, Points::Whole(10));
        QCOMPARE(shown(*w), (QStringList{"Ann|3|70.0|C", "Bob|2.5|75.0|C"}));
        QVERIFY(w->isWindowModified());
    }

    // Saved, read back by a CSV reader and opened again: the same students,
    // graded out of the same total, even after the grader's has changed.
    void csvRoundTrip()
    {
        paste(QStringLiteral("\"Smith, Ann\"\t3\n=HYPERLINK(\"x\")\t4\nBob\tabc\n"));
        const QString path = app->file(QStringLiteral("7B.csv"));
        app->files.answers.push_back(path);
        QVERIFY(w->Save());
        QVERIFY(!w->isWindowModified());
        QCOMPARE(w->windowTitle(), QStringLiteral("7B[*] - Grade a Class"));
        const QByteArray bytes = app->read(QStringLiteral("7B.csv"));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8, as spreadsheets know it
        QVERIFY(bytes.contains("\r\n"));
        // A text a spreadsheet would run as a formula is plain text there.
        QCOMPARE(parseCsv(bytes),
                 (QList<QStringList>{{"Student", "Wrong", "Problems", "Percent", "Letter"},
                                     {"Smith, Ann", "3", "20", "85", "B"},
                                     {"'=HYPERLINK(\"x\")", "4", "20", "80", "B"},
                                     {"Bob", "abc", "20", "", ""}}));

        graderTotal(QStringLiteral("50"));
        w->commands().newClass->trigger(); // asked: the total changed since
        QCOMPARE(app->messages.asked.size(), size_t(1));
        app->files.toOpen.push_back(path);
        app->messages.saveAnswers.push_back(SaveChoice::Discard);
        w->commands().open->trigger();
        QCOMPARE(shown(*w), (QStringList{"Smith, Ann|3|85|B", "=HYPERLINK(\"x\")|4|80|B", "Bob|abc|Not a count|"}));
        QCOMPARE(app->ctx->grader.problemTotal, Points::Whole(20)); // the class's total, in the grader too
        QVERIFY(!w->isWindowModified());
        QCOMPARE(w->path(), path);
    }

    void copyForASpreadsheet()
    {
        paste(QStringLiteral("Ann\t3\nBob\t4\nCy\t-1\n"));
        w->Students->clearSelection();
        w->commands().copy->trigger(); // nothing selected: every row, with headings
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Student\tWrong\tProblems\tPercent\tLetter\nAnn\t3\t20\t85\tB\nBob\t4\t20\t80\tB\n"
                                "Cy\t-1\t20\t\t\n"));
        w->Students->selectionModel()->select(w->StudentRows->index(1, 0), QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(w->Students, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Bob\t4\t20\t80\tB\n"));
        QTest::keyClick(w->Students, Qt::Key_Delete);
        QCOMPARE(shown(*w).size(), 2);
    }

    void pdfHoldsTheSummaryAndTheChartsCounts()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed (package poppler-utils)");
        paste(QStringLiteral("Ann\t3\nBob\t4\nCy\t0\nDee\t12\nEd\tabc\n"));
        app->files.answers.push_back(app->file(QStringLiteral("7B class.pdf")));
        w->commands().savePdf->trigger();
        const QString text = pdfText(app->file(QStringLiteral("7B class.pdf")));
        QVERIFY2(text.contains(QLatin1String("Markwell 3.0 Class Grades - New Class")), qPrintable(text));
        for (const char *line : {"Problems", "Students", "Mean", "Median", "Highest", "Lowest", "Cannot be graded"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        // 85, 80, 100, 40: a mean of 76.3, a median of 82.5.
        const auto simplified = text.simplified();
        for (const char *figure : {"Students 4", "Mean 76.3", "Median 82.5", "Highest 100", "Lowest 40"})
            QVERIFY2(simplified.contains(QLatin1String(figure)), figure);
        // The chart: each count over its letter, drawn bar by bar.
        const QString drawn = pdfText(app->file(QStringLiteral("7B class.pdf")), QStringLiteral("-raw")).simplified();
        QVERIFY2(drawn.contains(QLatin1String("Letter Grades 1 A 2 B 0 C 0 D 1 F")), qPrintable(drawn));
        QVERIFY(simplified.contains(QLatin1String("Ed abc Not a count")));
        QVERIFY(simplified.contains(QLatin1String("Page 1")));
        QVERIFY(app->messages.shown.empty());

        // Print... goes to the printer the teacher picks (here a PDF).
        w->commands().print->trigger();
        QCOMPARE(pdfText(app->file(QStringLiteral("chosen printer.pdf"))), text);
    }

    // Quillbox ending with the launcher's Exit asks too; kept, the class
    // stays as it was.
    void theQuestionWhenQuillboxEnds()
    {
        paste(QStringLiteral("Ann\t3\n"));
        app->messages.saveAnswers.push_back(SaveChoice::Cancel);
        ToolbarButton(app->ctx->windows.get<frmMenu>().Toolbar1, QStringLiteral("Exit"))->trigger();
        QCOMPARE(app->messages.asked.size(), size_t(1));
        QVERIFY(w->isVisible());
        QVERIFY(w->isWindowModified());
        QCOMPARE(shown(*w), QStringList{"Ann|3|85|B"});
    }

    // Closing a class with changes not yet saved asks first.
    void theQuestionOnClose_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("choosesAFile");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("save") << int(SaveChoice::Save) << true << true << true;
        QTest::newRow("save, but the file dialog cancelled") << int(SaveChoice::Save) << false << false << false;
        QTest::newRow("discard") << int(SaveChoice::Discard) << false << true << false;
        QTest::newRow("cancel") << int(SaveChoice::Cancel) << false << false << false;
    }
    void theQuestionOnClose()
    {
        QFETCH(int, answer);
        QFETCH(bool, choosesAFile);
        w->close(); // nothing changed: nothing asked
        QVERIFY(app->messages.asked.empty());
        app->ctx->windows.show(WindowId::Class);
        w = &app->ctx->windows.get<frmClass>();
        paste(QStringLiteral("Ann\t3\n"));
        app->messages.saveAnswers.push_back(SaveChoice(answer));
        if (choosesAFile)
            app->files.answers.push_back(app->file(QStringLiteral("class.csv")));
        QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(app->messages.asked.size(), size_t(1));
        QCOMPARE(app->messages.asked[0].text,
                 QStringLiteral("The class New Class has changes that are not saved. Save them?"));
        QTEST(!w->isVisible(), "closed");
        QTEST(QFile::exists(app->file(QStringLiteral("class.csv"))), "saved");
        QTEST(!app->ctx->windows.exists(WindowId::Class), "closed");
    }
};

QTEST_MAIN(TestClassWindow)
#include "tst_classwindow.moc"
