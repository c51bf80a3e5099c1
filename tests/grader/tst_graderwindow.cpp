// The grader window driven through its real widgets, with recorders for the
// desktop: the grade list, the single grade, both Clear buttons, the list's
// clicks and keys, and the grader settings as the windows read and write them.
#include "colors.h"
#include "controls.h"
#include "frmCard.h"
#include "frmMake.h"
#include "gradeoptions.h"
#include "gradesettingsformat.h"
#include "grading.h"
#include "gui.h"
#include "MarkwellSettings.h"
#include "recorders.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <sys/stat.h>

namespace {
// Boxes that a command clears are expected to hold this single space, not an empty string. That is
// how clicksWithoutATotal tells a box that was never written (it reads "") from one that was
// cleared.
const QString blank = QStringLiteral(" ");
// This path is relative and TestApp's file, read and write resolve it. It is a separate file from
// Settings.txt, so optionsMenu can check that switching options leaves the scale file's bytes
// alone.
const QString optionsFile = QStringLiteral("MarkwellSettings/Options.txt");
} // namespace

// init and cleanup give every slot its own TestApp, so files and recorded messages do not carry
// over between slots. Slots that need a particular file before start-up build a local TestApp and
// call start themselves.
class TestGraderWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // This points into a window owned by app's window registry. It is valid only between init and
    // cleanup, because cleanup destroys app.
    frmMake *w = nullptr;

    // The card window comes from the same registry. The tests read its list without showing it,
    // because the grader window's list commands are expected to fill or empty it as well.
    frmCard &card() { return app->ctx->windows.get<frmCard>(); }
    // Actions are found by object name. A name that matches nothing gives a null pointer, and the
    // caller dereferences it at once.
    QAction *option(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    // The values come in the order wrong count, grade, letter. This matches the order of the
    // "shown" columns in the data tables and of the list cells.
    QStringList display() const
    {
        return {w->txtNumberMissed->text(), w->txtSingleGrade->text(), w->txtLetterGrade->text()};
    }

private Q_SLOTS:
    // The Make window is shown and the slot waits until it is exposed. Only then do the simulated
    // clicks and keys reach the real widgets.
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        app->ctx->windows.show(WindowId::Make);
        w = &app->ctx->windows.get<frmMake>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    // Resetting app tears down every window and recorder, so w dangles until the next init.
    void cleanup() { app.reset(); }

    // The list for 8 problems is traced row by row. Row 2 is 3 wrong, so 5/8 = 62.5, shown as 63
    // and lettered D by the default scale. The grader list puts a leading space before numbers.
    // The card list adds the total, without a space, as its first column.
    void typicalRequest()
    {
        typeAndEnter(w->txtTotalNum, QStringLiteral("8"));
        QCOMPARE(w->txtTotalNum->text(), QStringLiteral("8")); // Enter leaves no trace
        QCOMPARE(rowCount(w->ListView1), 8);
        QCOMPARE(rowTexts(w->ListView1, 2), (QStringList{" 3", " 63", "D"}));
        QCOMPARE(rowTexts(w->ListView1, 7), (QStringList{" 8", " 0", "F"}));
        // The card's list is filled by the same Enter, with the same number of rows.
        QCOMPARE(rowCount(card().ListView1), 8);
        QCOMPARE(rowTexts(card().ListView1, 2), (QStringList{"8", " 3", " 63", "D"}));
        // A valid total raises no message box.
        QVERIFY(app->messages.shown.empty());

        // A click copies the row's cells into the three boxes without their leading spaces.
        clickRow(w->ListView1, 2);
        QCOMPARE(display(), (QStringList{"3", "63", "D"}));
    }

    void totals_data()
    {
        // The typed total is read like a typed number. Leading digits before letters count
        // ("12abc" is 12), and halves go to the even neighbour (12.5 gives 12, 13.5 gives 14).
        // 1000 warns but still lists 1000 rows. 40000 warns and lists nothing. A negative total
        // lists nothing and says nothing.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("rows");
        QTest::newRow("empty box") << "" << QStringList{kMessageTotalMissing} << 0;
        QTest::newRow("text") << "many" << QStringList{kMessageTotalMissing} << 0;
        QTest::newRow("one") << "1" << QStringList() << 1;
        QTest::newRow("12 and letters") << "12abc" << QStringList() << 12;
        QTest::newRow("12.5 to even") << "12.5" << QStringList() << 12;
        QTest::newRow("13.5 to even") << "13.5" << QStringList() << 14;
        QTest::newRow("over 999") << "1000" << QStringList{kMessageTotalTooLarge} << 1000;
        QTest::newRow("beyond 32767") << "40000" << QStringList{kMessageTotalTooLarge} << 0;
        QTest::newRow("negative") << "-3" << QStringList() << 0;
    }
    void totals()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(int, rows);
        // The single-grade boxes are filled beforehand, so each row shows that the list command
        // blanks them whatever the total turns out to be.
        w->txtSingleProblem->setText(QStringLiteral("4"));
        w->txtSingleGrade->setText(QStringLiteral("50"));
        w->txtTotalNum->setText(typed);
        QTest::mouseClick(w->cmdCalculateList, Qt::LeftButton);
        // The messages must match in both order and count.
        QCOMPARE(app->messages.texts(), messages);
        // Every box raised carries the program's title and no icon.
        for (const ShownMessage &m : app->messages.shown) {
            QCOMPARE(m.title, QStringLiteral("Markwell 3.0"));
            QCOMPARE(m.icon, MessageIcon::None);
        }
        QCOMPARE(rowCount(w->ListView1), rows);
        QCOMPARE(rowCount(card().ListView1), rows);
        // Even when the total is refused, the three result boxes and the wrong-count box end up
        // holding one space each.
        QCOMPARE(display(), (QStringList{blank, blank, blank}));
        QCOMPARE(w->txtSingleProblem->text(), blank);
    }

    void singleGrade_data()
    {
        // The shown column is what the three boxes hold after Enter in the wrong-count box. For 10
        // problems with 3 wrong, 7/10 = 70%, which is C. 15 wrong gives -50, which no scale line
        // covers, so the letter box gets a blank. An empty total leaves "old" in the grade box
        // untouched. 400 wrong of 1 is refused, but the 1-row list is still built.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QStringList>("shown"); // wrong, grade, letter
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("rows");
        QTest::newRow("10, 3 wrong") << "10"
                                     << "3" << QStringList{"3", "70", "C"} << QStringList() << 10;
        QTest::newRow("none wrong") << "10"
                                    << "0" << QStringList{"0", "100", "A"} << QStringList() << 10;
        QTest::newRow("more wrong than problems") << "10"
                                                  << "15" << QStringList{"15", "-50", blank} << QStringList() << 10;
        QTest::newRow("empty total") << ""
                                     << "3" << QStringList{blank, "old", blank} << QStringList{kMessageTotalMissing}
                                     << 0;
        QTest::newRow("grade out of range")
            << "1"
            << "400" << QStringList{blank, blank, blank} << QStringList{kMessageWrongTooLarge} << 1;
        QTest::newRow("total beyond 32767")
            << "40000"
            << "3" << QStringList{blank, blank, blank} << QStringList{kMessageTotalTooLarge} << 0;
    }
    void singleGrade()
    {
        QFETCH(QString, total);
        QFETCH(QString, wrong);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, messages);
        QFETCH(int, rows);
        w->txtTotalNum->setText(total);
        // "old" is set so that a row can tell a box that was rewritten from one that was left
        // alone.
        w->txtSingleGrade->setText(QStringLiteral("old"));
        typeAndEnter(w->txtSingleProblem, wrong);
        QCOMPARE(display(), shown);
        QCOMPARE(app->messages.texts(), messages);
        // After every Enter the wrong-count box is emptied to a space and keeps the focus (checked
        // below), so the next count can be typed at once.
        QCOMPARE(w->txtSingleProblem->text(), blank);
        // The single-grade command also rebuilds both lists from the total box.
        QCOMPARE(rowCount(w->ListView1), rows);
        QCOMPARE(rowCount(card().ListView1), rows);
        QCOMPARE(w->focusWidget(), w->txtSingleProblem);
    }

    // Columns keep the widths they were given, the last one included.
    void columnsKeepTheirWidths()
    {
        typeAndEnter(w->txtTotalNum, QStringLiteral("8"));
        // The card window is shown so that its list header has been laid out when its section
        // sizes are read.
        app->ctx->windows.show(WindowId::Card);
        // The widths are section sizes in pixels: three columns for the grader list and four for
        // the card. Each column is compared, so a final section stretched to fill the view would
        // fail.
        for (auto [list, widths] :
             {std::pair{w->ListView1, QList<int>{73, 67, 67}}, {card().ListView1, QList<int>{107, 80, 133, 173}}})
            for (int c = 0; c < widths.size(); ++c)
                QCOMPARE(list->header()->sectionSize(c), widths[c]);
    }

    // "Placed in the centre of the screen": the window as it is shown, with
    // its menu bar and frame, not a window of some default size.
    void placedInTheCentre()
    {
        // availableGeometry leaves out areas such as task bars. The frame's centre may be off by
        // at most 2 pixels in x plus y, and a failure prints where the centre actually was.
        const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2(
            (w->frameGeometry().center() - screen).manhattanLength() <= 2,
            qPrintable(
                QStringLiteral("%1,%2").arg(w->frameGeometry().center().x()).arg(w->frameGeometry().center().y())));
    }

    void negativeTotalOnlyEmptiesTheCard()
    {
        // The list for 5 stays on screen while the total box is changed to -2 and Calculate Grade
        // is clicked. This follows the negative-total case of GradeSingle: there is no message,
        // only the card list is emptied, and the grader list and the wrong count "1" stay.
        typeAndEnter(w->txtTotalNum, QStringLiteral("5"));
        replaceText(w->txtTotalNum, QStringLiteral("-2"));
        w->txtSingleProblem->setText(QStringLiteral("1"));
        QTest::mouseClick(w->cmdCalculateGrade, Qt::LeftButton);
        QVERIFY(app->messages.shown.empty());
        QCOMPARE(rowCount(card().ListView1), 0);
        QCOMPARE(rowCount(w->ListView1), 5);
        QCOMPARE(w->txtSingleProblem->text(), QStringLiteral("1"));
    }

    void clearButtons()
    {
        // Clear Single blanks only the three result boxes. Clear List also blanks the total and
        // empties the grader list, but keeps the card's 8 rows and the wrong-count box.
        typeAndEnter(w->txtTotalNum, QStringLiteral("8"));
        clickRow(w->ListView1, 2);
        w->txtSingleProblem->setText(QStringLiteral("2"));

        QTest::mouseClick(w->cmdClearSingle, Qt::LeftButton);
        QCOMPARE(display(), (QStringList{blank, blank, blank}));
        QCOMPARE(w->txtSingleProblem->text(), QStringLiteral("2"));
        QCOMPARE(w->txtTotalNum->text(), QStringLiteral("8"));
        QCOMPARE(rowCount(w->ListView1), 8);

        // The row is clicked again so the result boxes hold values that Clear List must blank.
        clickRow(w->ListView1, 2);
        QTest::mouseClick(w->cmdClearList, Qt::LeftButton);
        QCOMPARE(w->txtTotalNum->text(), blank);
        QCOMPARE(display(), (QStringList{blank, blank, blank}));
        QCOMPARE(rowCount(w->ListView1), 0);
        QCOMPARE(w->txtSingleProblem->text(), QStringLiteral("2"));
        QCOMPARE(rowCount(card().ListView1), 8);

        // The cleared list answers neither clicks nor keys.
        QTest::mouseClick(w->ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClick(w->ListView1, Qt::Key_Down);
        // The boxes still hold the blanks that Clear List left.
        QCOMPARE(display(), (QStringList{blank, blank, blank}));

        // A cleared box holds one space; typing after it still reads the number.
        w->txtTotalNum->setFocus();
        // end(false) moves the cursor to the end without selecting. The typing then appends to the
        // space, giving " 12", which reads as 12. For 12 problems, row 2 is 3 wrong: 9/12 = 75%,
        // which is C.
        w->txtTotalNum->end(false);
        QTest::keyClicks(w->txtTotalNum, QStringLiteral("12"));
        QTest::keyClick(w->txtTotalNum, Qt::Key_Return);
        QCOMPARE(rowCount(w->ListView1), 12);
        clickRow(w->ListView1, 2);
        QCOMPARE(display(), (QStringList{"3", "75", "C"}));
    }

    void keysOverTheList()
    {
        // For 8 problems, row 0 is 1 wrong: 7/8 = 87.5, shown as 88 and lettered B. Row 1 is 6/8 =
        // 75, C. Row 2 is 5/8 = 62.5, shown as 63, D.
        typeAndEnter(w->txtTotalNum, QStringLiteral("8"));
        clickRow(w->ListView1, 0);
        QCOMPARE(display(), (QStringList{"1", "88", "B"}));
        // The press shows the row selected before the key, the release the new one.
        QTest::keyPress(w->ListView1, Qt::Key_Down);
        QCOMPARE(display(), (QStringList{"1", "88", "B"}));
        QTest::keyRelease(w->ListView1, Qt::Key_Down);
        QCOMPARE(display(), (QStringList{"2", "75", "C"}));
        // keyClick sends press and release together, so the boxes move on exactly one row.
        QTest::keyClick(w->ListView1, Qt::Key_Down);
        QCOMPARE(display(), (QStringList{"3", "63", "D"}));
    }

    void clicksWithoutATotal()
    {
        // Before any list, and after a list command with an empty total.
        QTest::mouseClick(w->ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClick(w->ListView1, Qt::Key_Down);
        // Before any list the boxes were never written, so they read as empty strings rather than
        // the blank.
        QCOMPARE(display(), (QStringList{"", "", ""}));
        // Enter on an empty total box raises the missing-total message. It also blanks the boxes,
        // which the click below does not change.
        typeAndEnter(w->txtTotalNum, QString());
        QCOMPARE(app->messages.texts(), QStringList{kMessageTotalMissing});
        QTest::mouseClick(w->ListView1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(display(), (QStringList{blank, blank, blank}));
    }

    // The grade calculator's windows take the colour and scale of the file.
    void settingsAppliedToEveryGraderWindow()
    {
        // The colour and the letter "Top" differ from the defaults (the usual colour is
        // RgbValue(0, 0, 255)), so a load that fell back to defaults would fail these comparisons.
        GradeSettings s{RgbValue(10, 120, 30), DefaultScale()};
        s.scale[0].LetterGrade = QStringLiteral("Top");
        app->write(QStringLiteral("MarkwellSettings/Settings.txt"), WriteGradeSettings(s));
        // The file is reloaded in the running app, without a restart.
        MarkwellSettings::LoadGradeSettings(*app->ctx);
        QCOMPARE(app->ctx->grader.scale, s.scale);
        QCOMPARE(app->ctx->SharedBackColor, s.backColor);
        // All four windows are reached through the registry's touch, and each must carry the
        // loaded colour.
        for (WindowId id : {WindowId::Make, WindowId::Card, WindowId::About, WindowId::LetterGrade})
            QCOMPARE(BackgroundOf(app->ctx->windows.touch(id)), s.backColor);
        // Child widgets inside the Make window take the colour as well, not only the window
        // itself.
        QCOMPARE(BackgroundOf(w->Frame4), s.backColor);
        QCOMPARE(BackgroundOf(w->lblTotalNum), s.backColor);
    }

    // A missing file gives the usual scale and colour silently; one that is
    // there but cannot be read is kept beside it and named once, after the
    // launcher is on screen. Either way the next save writes a whole file.
    void unreadableFileIsKeptAndTold_data()
    {
        // An empty file column means no file is written. "short" has two lines. "text for a
        // number" starts with a word. "too large" is 100000 spaces, beyond the 64 KiB the copy
        // keeps.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("copy");
        QTest::newRow("missing") << QByteArray() << "";
        QTest::newRow("short") << QByteArray(" 255 \r\n 90 \r\n") << "Settings (could not be read).txt";
        QTest::newRow("text for a number") << QByteArray("blue\r\n") << "Settings (could not be read).txt";
        QTest::newRow("too large") << QByteArray(100'000, ' ') << "Settings (could not be read).txt";
    }
    void unreadableFileIsKeptAndTold()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, copy);
        // A local TestApp lets the file be arranged before start. The settings file is removed
        // first so the "missing" row really has none.
        TestApp fresh;
        const QString settings = QStringLiteral("MarkwellSettings/Settings.txt");
        QFile::remove(fresh.file(settings));
        if (!file.isEmpty())
            fresh.write(settings, file);
        fresh.start();
        QCOMPARE(fresh.ctx->grader.scale, DefaultScale());
        // Every grader window shares the usual colour, as with a good file.
        for (WindowId id : {WindowId::Make, WindowId::Card, WindowId::About, WindowId::LetterGrade})
            QCOMPARE(BackgroundOf(fresh.ctx->windows.touch(id)), RgbValue(0, 0, 255));
        if (copy.isEmpty()) {
            QVERIFY(fresh.messages.shown.empty());
        } else {
            QCOMPARE(fresh.messages.shown.size(), size_t(1));
            const ShownMessage &told = fresh.messages.shown[0];
            QCOMPARE(told.title, QStringLiteral("Markwell 3.0"));
            // The message names the settings file and its copy, both with native separators, and
            // says the usual settings are used.
            QVERIFY(told.text.contains(QDir::toNativeSeparators(fresh.file(settings))));
            QVERIFY(told.text.contains(QStringLiteral("usual")));
            QVERIFY(
                told.text.contains(QDir::toNativeSeparators(fresh.file(QStringLiteral("MarkwellSettings/") + copy))));
            // Of a file larger than any settings file, only its beginning.
            QCOMPARE(fresh.read(QStringLiteral("MarkwellSettings/") + copy), file.left(64 * 1024));
        }
        // A save after a failed load writes the whole default file, colour and scale. The copy
        // made at load stays where it is.
        MarkwellSettings::SaveGradeSettings(*fresh.ctx);
        QCOMPARE(fresh.read(settings), WriteGradeSettings({RgbValue(0, 0, 255), DefaultScale()}));
        // The save raises no second message.
        QCOMPARE(fresh.messages.shown.size(), copy.isEmpty() ? size_t(0) : size_t(1)); // told once
    }

    // What cannot be a settings file at all is passed over: no wait on a
    // pipe, no endless read of a device.
    void settingsPathThatIsNotAFile_data()
    {
        // Each kind puts something at the Settings.txt path that start must not read as data: a
        // directory, a FIFO made with POSIX mkfifo, or a symbolic link to /dev/zero.
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "named pipe";
        QTest::newRow("link to a device") << "link to a device";
    }
    void settingsPathThatIsNotAFile()
    {
        QFETCH(QString, kind);
        TestApp fresh;
        const QString path = fresh.file(QStringLiteral("MarkwellSettings/Settings.txt"));
        QFile::remove(path);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("named pipe"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        // Start-up must return with the default scale and one message. The message offers no copy,
        // since nothing was copied.
        fresh.start();
        QCOMPARE(fresh.ctx->grader.scale, DefaultScale());
        QCOMPARE(fresh.messages.shown.size(), size_t(1));
        QCOMPARE(fresh.messages.shown[0].title, QStringLiteral("Markwell 3.0"));
        QVERIFY(!fresh.messages.shown[0].text.contains(QStringLiteral("copy")));
    }

    // Each option is off at first and kept in a file of its own when it is
    // switched; a list on screen follows it at once; the scale's own file
    // never changes.
    void optionsMenu()
    {
        // The scale file's bytes are taken before any option changes and compared at the end.
        const QByteArray settings = app->read(QStringLiteral("MarkwellSettings/Settings.txt"));
        for (const char *name : {"mnuHalfPoints", "mnuDecimals", "mnuZeroRow"}) {
            QVERIFY(option(name)->isCheckable());
            QVERIFY(!option(name)->isChecked());
        }
        // Until an option is switched, no options file exists.
        QVERIFY(!QFile::exists(app->file(optionsFile)));
        typeAndEnter(w->txtTotalNum, QStringLiteral("8"));
        option("mnuZeroRow")->trigger();
        // The file has three lines, True or False in CRLF, in the order half points, decimals,
        // zero row. Here only zero row is on.
        QCOMPARE(app->read(optionsFile), QByteArray("False\r\nFalse\r\nTrue\r\n"));
        // The zero row adds a first row for 0 wrong, so 8 problems give 9 rows, starting with 100
        // and A.
        QCOMPARE(rowCount(w->ListView1), 9);
        QCOMPARE(rowTexts(w->ListView1, 0), (QStringList{" 0", " 100", "A"}));
        option("mnuDecimals")->trigger();
        // With the zero row on, card row 1 is 1 wrong. 7/8 is now shown with one decimal as 87.5.
        QCOMPARE(rowTexts(card().ListView1, 1), (QStringList{"8", " 1", " 87.5", "B"}));
        option("mnuHalfPoints")->trigger();
        // Half points step the wrong count by 0.5 from 0 to 8, giving 17 rows. Row 1 is 0.5 wrong:
        // 7.5/8 = 93.75, shown as 93.8 and lettered A.
        QCOMPARE(rowCount(w->ListView1), 17);
        QCOMPARE(rowTexts(w->ListView1, 1), (QStringList{" 0.5", " 93.8", "A"}));
        QCOMPARE(app->read(optionsFile), QByteArray("True\r\nTrue\r\nTrue\r\n"));
        // Switching all three again turns each one off. The list returns to 8 rows, and the file
        // matches WriteGradeOptions of a default-built GradeOptions.
        for (const char *name : {"mnuHalfPoints", "mnuDecimals", "mnuZeroRow"})
            option(name)->trigger();
        QCOMPARE(rowCount(w->ListView1), 8);
        QCOMPARE(rowTexts(w->ListView1, 0), (QStringList{" 1", " 88", "B"}));
        QCOMPARE(app->read(optionsFile), WriteGradeOptions({}));
        QCOMPARE(app->read(QStringLiteral("MarkwellSettings/Settings.txt")), settings);
        QVERIFY(app->messages.shown.empty());
    }

    // The file is read once, at start-up; a later reload of the scale (here
    // before the letter dialog opens) leaves the options in memory alone.
    void optionsReadAtStartUp()
    {
        TestApp fresh;
        // Only half points is on in the file, which is written before start.
        fresh.write(optionsFile, WriteGradeOptions({true, false, false}));
        fresh.start();
        QCOMPARE(fresh.ctx->grader.options, (GradeOptions{true, false, false}));
        fresh.ctx->windows.show(WindowId::Make);
        auto &make = fresh.ctx->windows.get<frmMake>();
        QVERIFY(make.findChild<QAction *>(QStringLiteral("mnuHalfPoints"))->isChecked());
        QVERIFY(!make.findChild<QAction *>(QStringLiteral("mnuDecimals"))->isChecked());
        // Total 25 with 2.5 wrong reads the half with half points on: 22.5/25 = 90.
        replaceText(make.txtTotalNum, QStringLiteral("25"));
        typeAndEnter(make.txtSingleProblem, QStringLiteral("2.5"));
        QCOMPARE(make.txtNumberMissed->text(), QStringLiteral("2.5"));
        QCOMPARE(make.txtSingleGrade->text(), QStringLiteral("90"));
        // The file is overwritten with all options off before the Letter toolbar action runs. Half
        // points staying on in memory shows the file is not read again.
        fresh.write(optionsFile, WriteGradeOptions({}));
        ToolbarButton(make.Toolbar1, QStringLiteral("Letter"))->trigger();
        QVERIFY(fresh.ctx->grader.options.halfPoints);
    }

    // A damaged options file is kept beside it and told about once, as the
    // other settings files are; every option is off.
    void damagedOptionsFileIsKeptAndTold()
    {
        TestApp fresh;
        // "Yes" is not a value the options reader accepts. The file also holds one line where
        // three are written.
        fresh.write(optionsFile, "Yes\r\n");
        fresh.start();
        QCOMPARE(fresh.ctx->grader.options, GradeOptions{});
        QCOMPARE(fresh.messages.shown.size(), size_t(1));
        const ShownMessage &told = fresh.messages.shown[0];
        QCOMPARE(told.title, QStringLiteral("Markwell 3.0"));
        QVERIFY(told.text.contains(QDir::toNativeSeparators(fresh.file(optionsFile))));
        // The copy keeps the damaged bytes unchanged.
        QCOMPARE(fresh.read(QStringLiteral("MarkwellSettings/Options (could not be read).txt")), QByteArray("Yes\r\n"));
    }

    void failedOptionsSaveKeepsTheChoice()
    {
        ReadOnlyFolder readOnly(app->file(QStringLiteral("MarkwellSettings")));
        if (!readOnly.holds())
            QSKIP("the folder cannot be made read-only here");
        // The save fails under the read-only folder, and one message names Options.txt. The choice
        // still holds in memory and in the menu's check mark, and no file appears.
        option("mnuDecimals")->trigger();
        QCOMPARE(app->messages.shown.size(), size_t(1));
        QVERIFY(app->messages.shown[0].text.contains(QStringLiteral("Options.txt")));
        QVERIFY(app->ctx->grader.options.decimals);
        QVERIFY(option("mnuDecimals")->isChecked());
        QVERIFY(!QFile::exists(app->file(optionsFile)));
    }

    void failedSaveKeepsTheOldFile()
    {
        // A letter is changed in memory and saved while the folder is read-only. The inner braces
        // end ReadOnlyFolder's scope before the file is read back.
        const QString folder = app->file(QStringLiteral("MarkwellSettings"));
        const QByteArray before = app->read(QStringLiteral("MarkwellSettings/Settings.txt"));
        app->ctx->grader.scale[0].LetterGrade = QStringLiteral("changed");
        {
            ReadOnlyFolder readOnly(folder);
            if (!readOnly.holds())
                QSKIP("the folder cannot be made read-only here");
            MarkwellSettings::SaveGradeSettings(*app->ctx);
        }
        QCOMPARE(app->messages.shown.size(), size_t(1));
        QCOMPARE(app->messages.shown[0].title, QStringLiteral("Markwell 3.0"));
        QVERIFY(app->messages.shown[0].text.contains(QStringLiteral("Settings.txt")));
        // The failed save leaves the earlier bytes in place, and the change stays in memory.
        QCOMPARE(app->read(QStringLiteral("MarkwellSettings/Settings.txt")), before);
        QCOMPARE(app->ctx->grader.scale[0].LetterGrade, QStringLiteral("changed"));
    }
};

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(TestGraderWindow)
#include "tst_graderwindow.moc"
