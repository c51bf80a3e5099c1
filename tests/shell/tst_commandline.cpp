// The command line: what it accepts and refuses (before any window), help
// and version, what it does through the real windows, and the program
// itself refusing a bad value with exit status 2.
#include "classmodel.h"
#include "commandline.h"
#include "frmClass.h"
#include "frmMake.h"
#include "gradeoptionsfile.h"
#include "gui.h"
#include "recorders.h"
#include "TeachingTimer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>

// Covers four layers: ReadCommandLine parsing words in-process, ApplyStartRequest acting on a
// started TestApp's real windows, RefusedForOptions checking a request against the options file,
// and the built program run as a separate process.
class TestCommandLine : public QObject {
    Q_OBJECT

    static CommandLine read(const QString &line)
    {
        // The first word stands in for the program name, as in argv, so only the words after it
        // are read as options.
        QStringList args{QStringLiteral("quillbox")};
        // An empty line adds no words, so "nothing" is a bare program name; otherwise words are
        // split on single spaces, so no value can hold a space, while a "\n" stays inside its
        // word, as the line-feed rows need.
        if (!line.isEmpty())
            args << line.split(QLatin1Char(' '));
        return ReadCommandLine(args);
    }

private Q_SLOTS:
    // Each row gives a line and what the parsed request must hold; entry and total are compared as
    // text, with an absent value read as empty through value_or, so "" means "not given".
    void accepted_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("seconds");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("grader");
        QTest::addColumn<QString>("total");
        QTest::newRow("nothing") << "" << false << "" << false << false << false << "";
        QTest::newRow("timer") << "--timer" << true << "" << false << false << false << "";
        // Minutes alone are enough to set timer to true, without --timer.
        QTest::newRow("minutes open the timer") << "--minutes 5" << true << "5" << false << false << false << "";
        QTest::newRow("seconds, started") << "--seconds 30 --start" << true << "30" << true << true << false << "";
        // The fraction is kept as the text "1.5", not turned into a number at this stage.
        QTest::newRow("fraction as Set takes it")
            << "-t --minutes 1.5" << true << "1.5" << false << false << false << "";
        QTest::newRow("total opens the grader") << "--total 8" << false << "" << false << false << true << "8";
        QTest::newRow("both tools") << "-g -t" << true << "" << false << false << true << "";
        // Qt's own "-platform offscreen" before our options must not be taken as an error or
        // disturb --total.
        QTest::newRow("Qt's own options pass")
            << "-platform offscreen --total 20" << false << "" << false << false << true << "20";
    }
    void accepted()
    {
        QFETCH(QString, line);
        const CommandLine c = read(line);
        // Every accepted line must set start; when it doesn't, the parser's error text is shown as
        // the failure message.
        QVERIFY2(c.start, qPrintable(c.error));
        // QTEST compares with the current row's column of that name, so the six checks follow the
        // seven columns declared above.
        QTEST(c.request.timer, "timer");
        QTEST(c.request.timerEntry.value_or(QString()), "entry");
        QTEST(c.request.seconds, "seconds");
        QTEST(c.request.start, "start");
        QTEST(c.request.grader, "grader");
        QTEST(c.request.total.value_or(QString()), "total");
    }

    // Each row names a fragment that the error must contain, most often the refused value itself,
    // so the message points at the word at fault.
    void refused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("says");
        QTest::newRow("too many minutes") << "--minutes 100"
                                          << "1 to 99";
        // Zero seconds falls outside the range, so the lower bound of 1 is checked as well as the
        // upper.
        QTest::newRow("no seconds") << "--seconds 0"
                                    << "1 to 99";
        QTest::newRow("not a number") << "--minutes five"
                                      << "five";
        QTest::newRow("both units") << "--minutes 5 --seconds 5"
                                    << "not both";
        QTest::newRow("start without a time") << "--timer --start"
                                              << "needs --minutes";
        QTest::newRow("total too large") << "--total 1000"
                                         << "1 to 999";
        QTest::newRow("total not whole") << "--total 8.25"
                                         << "8.25";
        // 999.5 is refused for being past 999 and not whole, and the error quotes it either way.
        QTest::newRow("total over 999 by a half") << "--total 999.5"
                                                  << "999.5";
        QTest::newRow("total written with a comma") << "--total 8,5"
                                                    << "8,5";
        QTest::newRow("unknown option") << "--stopwatch"
                                        << "stopwatch";
        QTest::newRow("missing value") << "--total"
                                       << "total";
        QTest::newRow("a stray word") << "grades"
                                      << "grades";
        // Values are matched whole: a line feed after the number is no number.
        QTest::newRow("total with a line feed") << "--total 12\n"
                                                << "12\n";
        // The split keeps "\n" in the value, so this shows that a trailing line feed is not
        // trimmed away before the number is checked.
        QTest::newRow("minutes with a line feed") << "--minutes 5\n"
                                                  << "5\n";
        // After "--" nothing is an option, Qt's or ours.
        QTest::newRow("Qt's options after --") << "-- -platform offscreen"
                                               << "-platform offscreen";
        // --grader before "--" is taken, but "--timer" after it is a stray word and refuses the
        // whole line.
        QTest::newRow("our options after --") << "--grader -- --timer"
                                              << "--timer";
    }
    // Every refusal must carry exit code 2, put nothing on output and be kept from starting, so
    // the message goes only to the error text.
    void refused()
    {
        QFETCH(QString, line);
        QFETCH(QString, says);
        const CommandLine c = read(line);
        QVERIFY(!c.start);
        QCOMPARE(c.exitCode, 2);
        QVERIFY2(c.error.contains(says), qPrintable(c.error));
        QVERIFY(c.output.isEmpty());
    }

    // Help and version both stop the start with exit code 0; help must begin with the usage line
    // and name each of the seven options.
    void helpAndVersion()
    {
        const CommandLine help = read(QStringLiteral("--help"));
        QVERIFY(!help.start);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.output.startsWith(QStringLiteral("Usage: quillbox [options]\n")), qPrintable(help.output));
        for (const char *option : {"--timer", "--minutes", "--seconds", "--start", "--grader", "--total", "--class"})
            QVERIFY2(help.output.contains(QLatin1String(option)), option);
        const CommandLine version = read(QStringLiteral("--version"));
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.output.startsWith(QStringLiteral("Quillbox ")));
    }

    // Two separate TestApps keep each request on a fresh timer window.
    void timerSetAndStartedThroughItsWindow()
    {
        TestApp app;
        app.start();
        // With --start the seconds option is chosen, 00:05 shows, the second timer runs and the
        // minute box is disabled while it does.
        ApplyStartRequest(*app.ctx, read(QStringLiteral("--seconds 5 --start")).request);
        auto &timer = app.ctx->windows.get<TeachingTimer>();
        QVERIFY(timer.isVisible());
        QVERIFY(timer.OptSec->isChecked());
        QCOMPARE(timer.lblMin->text() + QLatin1Char(':') + timer.lblSec->text(), QStringLiteral("00:05"));
        QVERIFY(timer.tmrSec->isActive());
        QVERIFY(!timer.txtMin->isEnabled());

        TestApp setOnly;
        setOnly.start();
        // Minutes without --start only set the display to 03; the timer stays stopped.
        ApplyStartRequest(*setOnly.ctx, read(QStringLiteral("--minutes 3")).request);
        auto &other = setOnly.ctx->windows.get<TeachingTimer>();
        QCOMPARE(other.lblMin->text(), QStringLiteral("03"));
        QVERIFY(!other.tmrSec->isActive());
    }

    // --total 8 opens the grader listed with 8 rows, shows no message and leaves the timer hidden.
    void graderListedThroughItsWindow()
    {
        TestApp app;
        app.start();
        ApplyStartRequest(*app.ctx, read(QStringLiteral("--total 8")).request);
        auto &make = app.ctx->windows.get<frmMake>();
        QVERIFY(make.isVisible());
        QCOMPARE(rowCount(make.ListView1), 8);
        QVERIFY(app.messages.shown.empty());
        QVERIFY(!app.ctx->windows.get<TeachingTimer>().isVisible());
    }

    // A class file opens in the Class window, graded out of its total; the
    // path a running copy is handed is whole, whatever folder the later
    // start was in.
    void classOpenedThroughItsWindow()
    {
        TestApp app;
        app.write(QStringLiteral("classes/7B.csv"), "Student,Wrong,Problems\r\nAnn,3,10\r\nBob,x,10\r\n");
        const QString path = app.file(QStringLiteral("classes/7B.csv"));
        const QString before = QDir::currentPath();
        // Moving into the classes folder makes the bare "7B.csv" resolve there; the old folder is
        // restored before any QVERIFY, since a failed check returns at once and would otherwise
        // leave the current folder changed for later tests.
        QDir::setCurrent(app.file(QStringLiteral("classes")));
        const CommandLine c = read(QStringLiteral("--class 7B.csv"));
        // Only the --class value is made absolute; the word after "--" is handed over as it
        // stands.
        const QStringList handed = HandedOverArguments({QStringLiteral("quillbox"), QStringLiteral("--class=7B.csv"),
                                                        QStringLiteral("--"), QStringLiteral("7B.csv")});
        QDir::setCurrent(before);
        QVERIFY2(c.start, qPrintable(c.error));
        QCOMPARE(c.request.classFile, std::optional(path));
        QCOMPARE(handed, (QStringList{"quillbox", "--class=" + path, "--", "7B.csv"}));
        // A missing class file is refused while parsing, with status 2 and its name in the error.
        const CommandLine missing = read(QStringLiteral("--class no-such.csv"));
        QCOMPARE(missing.exitCode, 2);
        QVERIFY2(missing.error.contains(QLatin1String("no-such.csv")), qPrintable(missing.error));

        app.start();
        ApplyStartRequest(*app.ctx, c.request);
        auto &w = app.ctx->windows.get<frmClass>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.path(), path);
        // Ann, 3 wrong of 10, is graded 70; Bob's "x" is shown as "Not a count" instead of a
        // grade.
        QCOMPARE(w.StudentRows->index(0, 3).data().toString(), QStringLiteral("70"));
        QCOMPARE(w.StudentRows->index(1, 3).data().toString(), QStringLiteral("Not a count"));
        // The grader's total comes from the file's Problems column, 10.
        QCOMPARE(app.ctx->grader.problemTotal, Points::Whole(10));
        QVERIFY(app.messages.shown.empty());
    }

    // A total with a half is taken only with Half Points on: the options
    // file decides, before any window opens; then it is listed in halves.
    void halfTotalNeedsHalfPoints()
    {
        // Parsing alone accepts the half, kept as "37.5"; the refusal comes only from
        // RefusedForOptions, which reads the program folder.
        const CommandLine c = read(QStringLiteral("--total 37.5"));
        QVERIFY2(c.start, qPrintable(c.error));
        QCOMPARE(c.request.total, std::optional(QStringLiteral("37.5")));
        TestApp app;
        const auto refused = RefusedForOptions(c.request, app.ctx->platform.folder);
        QVERIFY(refused);
        QCOMPARE(refused->exitCode, 2);
        QVERIFY2(refused->error.contains(QLatin1String("Half Points")), qPrintable(refused->error));
        // A whole total is never refused for options, even with no options file written.
        QVERIFY(!RefusedForOptions(read(QStringLiteral("--total 37")).request, app.ctx->platform.folder));

        // With the options file written with its first setting on, the same half-point request is
        // no longer refused.
        app.write(QStringLiteral("MarkwellSettings/Options.txt"), WriteGradeOptions({true, false, false}));
        QVERIFY(!RefusedForOptions(c.request, app.ctx->platform.folder));
        app.start();
        ApplyStartRequest(*app.ctx, c.request);
        auto &make = app.ctx->windows.get<frmMake>();
        // Listed in halves, 37.5 gives 75 rows; the last, index 74, reads " 37.5" with the leading
        // blank the lists show.
        QCOMPARE(rowCount(make.ListView1), 75);
        QCOMPARE(rowTexts(make.ListView1, 74).first(), QStringLiteral(" 37.5"));
        QVERIFY(app.messages.shown.empty());
    }

    // The program itself: a mistake ends it at once, with status 2.
    void theProgramRefusesABadValue()
    {
        QProcess program;
        // QUILLBOX_PROGRAM is the built program's path; each run gets ten seconds to finish.
        program.start(QStringLiteral(QUILLBOX_PROGRAM), {QStringLiteral("--minutes"), QStringLiteral("200")});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 2);
        // The range message goes to standard error only, leaving standard output empty.
        QVERIFY(program.readAllStandardError().contains("1 to 99"));
        QVERIFY(program.readAllStandardOutput().isEmpty());
        // Unless Half Points was turned on in the built program, a half is refused.
        const ProgramFolder built(QFileInfo(QStringLiteral(QUILLBOX_PROGRAM)).absolutePath());
        // Peek reads the options of the built program's own folder, so the half check runs only
        // when Half Points is off there.
        if (!GradeOptionsFile::Peek(built).halfPoints) {
            program.start(QStringLiteral(QUILLBOX_PROGRAM), {QStringLiteral("--total"), QStringLiteral("8.5")});
            QVERIFY(program.waitForFinished(10000));
            QCOMPARE(program.exitCode(), 2);
            QVERIFY(program.readAllStandardError().contains("Half Points"));
        }
        program.start(QStringLiteral(QUILLBOX_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().startsWith("Usage: quillbox [options]\n"));
        // What follows "--" never reaches Qt, which would end the program
        // for a platform it does not know.
        program.start(QStringLiteral(QUILLBOX_PROGRAM),
                      {QStringLiteral("--"), QStringLiteral("-platform"), QStringLiteral("x")});
        QVERIFY(program.waitForFinished(10000));
        // A normal exit with code 2 shows the program refused the stray words itself and quoted
        // them in its error.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardError().contains("-platform x"));
    }
};

// QTEST_MAIN sets up the application object that the windows opened by TestApp need.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
