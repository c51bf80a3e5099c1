// The letter grade parameters dialog through its widgets: filling, Default,
// Save with its checks, Exit and the close box.
#include "colors.h"
#include "controls.h"
#include "frmCard.h"
#include "frmLetterGrade.h"
#include "frmMake.h"
#include "gradesettingsformat.h"
#include "gui.h"
#include "MarkwellSettings.h"
#include "recorders.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

// QtTest runs init before and cleanup after every test function, so each test gets a new TestApp
// with its own windows, settings file and message recorder, and nothing typed in one test reaches
// the next.
class TestLetterDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // Points into the window registry and is only valid while that window object lives; tests that
    // reopen the dialog through a toolbar or the registry fetch it again before using it.
    frmLetterGrade *d = nullptr;

    // value_or turns a file that cannot be read back into an empty GradeSettings, so a broken
    // write shows up as a failed comparison rather than an exception or crash.
    GradeSettings fileSettings() const
    {
        return ReadGradeSettings(app->read(QStringLiteral("MarkwellSettings/Settings.txt"))).value_or(GradeSettings{});
    }
    // Clicks with the mouse so Save goes through the button's own click handling, the same route a
    // teacher takes.
    void save() { QTest::mouseClick(d->cmdSave, Qt::LeftButton); }

private Q_SLOTS:
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        app->ctx->windows.show(WindowId::LetterGrade);
        d = &app->ctx->windows.get<frmLetterGrade>();
        // Waits until the dialog is exposed so the focus checks and key clicks below reach a
        // window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(d));
    }
    void cleanup() { app.reset(); }

    void filledFromTheStoredScale()
    {
        QCOMPARE(d->txtFirstGrade[0]->text(), QStringLiteral("90"));
        QCOMPARE(d->txtSecondGrade[0]->text(), QStringLiteral("100"));
        QCOMPARE(d->txtLetterGrade[4]->text(), QStringLiteral("F"));
        QCOMPARE(d->txtSecondGrade[14]->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), d->cmdSave);
        // Tab order: Save, Exit, line 0 across, then the columns of lines 1-14, Default.
        QCOMPARE(d->cmdSave->nextInFocusChain(), d->cmdExit);
        QCOMPARE(d->cmdExit->nextInFocusChain(), d->txtFirstGrade[0]);
        QCOMPARE(d->txtLetterGrade[0]->nextInFocusChain(), d->txtFirstGrade[1]);
        QCOMPARE(d->txtFirstGrade[14]->nextInFocusChain(), d->txtSecondGrade[1]);
        QCOMPARE(d->txtLetterGrade[14]->nextInFocusChain(), d->cmdDefault);
    }

    // The dialog opens with the focus on "Save Changes": Enter presses it.
    void enterPressesTheFocusedButton()
    {
        // setText changes the box without keystrokes; Return on the focused Save must then store
        // the letter and hide the dialog just as a click would.
        d->txtLetterGrade[0]->setText(QStringLiteral("Top"));
        d->cmdSave->setFocus();
        QTest::keyClick(d->cmdSave, Qt::Key_Return);
        QCOMPARE(app->ctx->grader.scale[0].LetterGrade, QStringLiteral("Top"));
        QVERIFY(!d->isVisible());
    }

    void saveWithoutChanges()
    {
        // With no problem total and no settings file, Save has to write the file from scratch with
        // the default scale and must not touch the grader window's lists.
        app->ctx->grader.problemTotal = {};
        QFile::remove(app->file(QStringLiteral("MarkwellSettings/Settings.txt")));
        save();
        QVERIFY(app->messages.shown.empty());
        QCOMPARE(fileSettings().scale, DefaultScale());
        QVERIFY(!d->isVisible());
        // No total used since the start: the lists were not touched.
        QCOMPARE(app->ctx->windows.get<frmMake>().txtSingleGrade->text(), QString());
    }

    // A refused Save keeps every box as the teacher typed it, stores and
    // writes nothing, and puts the cursor in the first box to fix: of the
    // two a rule is about, the one that was changed.
    void refusedSaveKeepsTheTyping_data()
    {
        // Each edit is "column index text"; the text is everything after the second blank (section
        // 2 to the end), so it may itself hold blanks.
        QTest::addColumn<QStringList>("edits"); // "first|second|letter line text"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("toFix");
        QTest::newRow("gap, then overlap") << QStringList{"letter 0 Top", "second 1 88", "second 3 71"}
                                           << QStringList{kGapMessage, kOverlapMessage} << "second 1";
        QTest::newRow("overlap from a lower bound")
            << QStringList{"first 0 85", "letter 1 Good"} << QStringList{kOverlapMessage} << "first 0";
        QTest::newRow("overlap, both bounds changed")
            << QStringList{"first 1 75", "second 2 80"} << QStringList{kOverlapMessage} << "first 1";
        QTest::newRow("bounds that are no numbers")
            << QStringList{"first 2 seventy", "second 0 40000"} << QStringList{BadBoundMessage(0), BadBoundMessage(2)}
            << "second 0";
        QTest::newRow("a letter the file cannot carry")
            << QStringList{"letter 3 \"D\"x", "first 5 0"} << QStringList{"line 4"} << "letter 3";
    }
    void refusedSaveKeepsTheTyping()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, messages);
        QFETCH(QString, toFix);
        // Maps a "column index" place to its box; any first word other than first or second picks
        // the letter column.
        const auto box = [this](const QString &place) {
            const QStringList p = place.split(QLatin1Char(' '));
            const auto &column = p[0] == QLatin1String("first") ? d->txtFirstGrade
                : p[0] == QLatin1String("second")               ? d->txtSecondGrade
                                                                : d->txtLetterGrade;
            return column[p[1].toInt()];
        };
        for (const QString &edit : edits)
            box(edit.section(QLatin1Char(' '), 0, 1))->setText(edit.section(QLatin1Char(' '), 2));
        // The file's bytes before Save are kept so the last check can prove that a refused Save
        // wrote nothing.
        const QByteArray before = app->read(QStringLiteral("MarkwellSettings/Settings.txt"));
        save();
        // The number of messages must match exactly; each one is then matched by substring in turn
        // and must carry the program's title.
        QCOMPARE(app->messages.shown.size(), size_t(messages.size()));
        for (qsizetype i = 0; i < messages.size(); ++i) {
            QVERIFY2(app->messages.shown[i].text.contains(messages[i]), qPrintable(app->messages.shown[i].text));
            QCOMPARE(app->messages.shown[i].title, QStringLiteral("Markwell 3.0"));
        }
        QVERIFY(d->isVisible());
        for (const QString &edit : edits)
            QCOMPARE(box(edit.section(QLatin1Char(' '), 0, 1))->text(), edit.section(QLatin1Char(' '), 2));
        QCOMPARE(d->focusWidget(), box(toFix));
        QCOMPARE(app->ctx->grader.scale, DefaultScale());
        QCOMPARE(app->read(QStringLiteral("MarkwellSettings/Settings.txt")), before);
    }

    void storedAsRead()
    {
        // 89.5 is read with ties to even, so it becomes 90, not 89.
        d->txtSecondGrade[1]->setText(QStringLiteral("89.5")); // passes, stored as 90
        // The blanks around the letter are stored as typed, not trimmed, and LetterFor at 90
        // returns it, so the rounded bound is the one in use.
        d->txtLetterGrade[1]->setText(QStringLiteral(" B "));
        save();
        QVERIFY(app->messages.shown.empty());
        QCOMPARE(app->ctx->grader.scale[1].SecondGrade, qint16(90));
        QCOMPARE(app->ctx->grader.scale[1].LetterGrade, QStringLiteral(" B "));
        QCOMPARE(fileSettings().scale, app->ctx->grader.scale);
        QCOMPARE(LetterFor(app->ctx->grader.scale, 90), std::optional<QString>(QStringLiteral(" B ")));
    }

    void lettersLongerThanAnyScaleNeedsAreRefused()
    {
        d->txtLetterGrade[1]->setText(QString(kMaxLetterLength, QLatin1Char('B')));
        d->txtLetterGrade[2]->setText(QString(kMaxLetterLength + 1, QLatin1Char('C')));
        save();
        QCOMPARE(app->messages.shown.size(), size_t(1));
        QVERIFY(app->messages.shown[0].text.contains(QLatin1String("line 3")));
        QVERIFY(app->messages.shown[0].text.contains(QString::number(kMaxLetterLength)));
        QVERIFY(d->isVisible());
        QCOMPARE(app->ctx->grader.scale, DefaultScale());
    }

    // Save rebuilds the list, which re-creates a closed grader window; the
    // new window must not read the old file over the new scale.
    void saveWhileTheGraderWindowIsClosed()
    {
        app->ctx->windows.show(WindowId::Make);
        auto *make = &app->ctx->windows.get<frmMake>();
        typeAndEnter(make->txtTotalNum, QStringLiteral("8"));
        make->close();
        // Flushes pending deferred deletions so the closed grader window is really destroyed
        // before Save rebuilds the list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d->txtLetterGrade[3]->setText(QStringLiteral("Dee"));
        save();
        QCOMPARE(app->ctx->grader.scale[3].LetterGrade, QStringLiteral("Dee"));
        QCOMPARE(fileSettings().scale[3].LetterGrade, QStringLiteral("Dee"));
        app->ctx->windows.show(WindowId::Make);
        make = &app->ctx->windows.get<frmMake>();
        typeAndEnter(make->txtTotalNum, QStringLiteral("8"));
        // Row 2 reads 3 wrong in sign form, 63 percent (3 of 8 wrong, 62.5 rounded up) and the new
        // letter for that line.
        QCOMPARE(rowTexts(make->ListView1, 2), (QStringList{" 3", " 63", "Dee"}));
    }

    // In an installed program the folder may refuse the save: the reload
    // before the next window opens must then keep the scale and colour.
    void failedSaveThenReloadKeepsMemory()
    {
        const qint32 pink = RgbValue(250, 200, 220);
        app->ctx->windows.show(WindowId::Make);
        auto &make = app->ctx->windows.get<frmMake>();
        ReadOnlyFolder readOnly(app->file(QStringLiteral("MarkwellSettings")));
        if (!readOnly.holds())
            QSKIP("the folder cannot be made read-only here");
        d->txtLetterGrade[3]->setText(QStringLiteral("Dee"));
        save();
        // The queued colour is the answer the colour recorder returns when Options asks for one.
        app->colors.answers.push_back(pink);
        ToolbarButton(make.Toolbar1, QStringLiteral("Options"))->trigger();
        ToolbarButton(make.Toolbar1, QStringLiteral("Letter"))->trigger();
        // Both the scale and the colour fail to save, so by this point there are two messages.
        QCOMPARE(app->messages.shown.size(), size_t(2)); // one failure message a save
        QVERIFY(app->messages.shown[1].text.contains(QStringLiteral("could not be saved")));
        QCOMPARE(app->ctx->grader.scale[3].LetterGrade, QStringLiteral("Dee"));
        // Letter reopens the dialog, so the pointer is fetched again before its boxes are read.
        d = &app->ctx->windows.get<frmLetterGrade>();
        QCOMPARE(d->txtLetterGrade[3]->text(), QStringLiteral("Dee"));
        // The colour reaches every open window even though it could not be written.
        QCOMPARE(BackgroundOf(d), pink);
        QCOMPARE(BackgroundOf(&make), pink);
        QCOMPARE(BackgroundOf(&app->ctx->windows.get<frmCard>()), pink);
    }

    void defaultThenSaveOrExit()
    {
        // The odd scale is put straight into the grader, so the dialog shows it when it opens
        // again; Default only refills the boxes, and Exit throws them away.
        LetterGradeScale odd = DefaultScale();
        odd[0].LetterGrade = QStringLiteral("A+");
        odd[6] = {1, 1, QStringLiteral("x")};
        app->ctx->grader.scale = odd;
        QTest::mouseClick(d->cmdDefault, Qt::LeftButton);
        QCOMPARE(d->txtLetterGrade[0]->text(), QStringLiteral("A"));
        QCOMPARE(d->txtFirstGrade[6]->text(), QStringLiteral("0"));
        QCOMPARE(app->ctx->grader.scale, odd); // nothing stored yet
        QTest::mouseClick(d->cmdExit, Qt::LeftButton);
        QCOMPARE(app->ctx->grader.scale, odd);

        app->ctx->windows.show(WindowId::LetterGrade);
        d = &app->ctx->windows.get<frmLetterGrade>();
        QCOMPARE(d->txtLetterGrade[0]->text(), QStringLiteral("A+"));
        // Default followed by Save is the only path in this test that stores the default scale.
        QTest::mouseClick(d->cmdDefault, Qt::LeftButton);
        save();
        QCOMPARE(app->ctx->grader.scale, DefaultScale());
    }

    void exitAndSaveRebuildTheList()
    {
        auto &make = app->ctx->windows.get<frmMake>();
        typeAndEnter(make.txtTotalNum, QStringLiteral("8"));
        d->txtLetterGrade[3]->setText(QStringLiteral("Dee"));
        save();
        QCOMPARE(rowTexts(make.ListView1, 2), (QStringList{" 3", " 63", "Dee"}));

        // After a Clear the total box is blank: the rebuild shows kMessageTotalMissing.
        make.cmdClearList->click();
        app->ctx->windows.show(WindowId::LetterGrade);
        // Exit also rebuilds the list; with the total box blank the rebuild shows one message and
        // leaves the list empty.
        QTest::mouseClick(app->ctx->windows.get<frmLetterGrade>().cmdExit, Qt::LeftButton);
        QCOMPARE(app->messages.texts().size(), 1);
        QCOMPARE(rowCount(make.ListView1), 0);
    }

    void closeBoxStoresNothing()
    {
        d->txtLetterGrade[0]->setText(QStringLiteral("Top"));
        // Unlike Exit, the close box neither stores the typing nor rebuilds the list, so no
        // message appears.
        d->close();
        QCOMPARE(app->ctx->grader.scale, DefaultScale());
        QVERIFY(app->messages.shown.empty());
    }
};

QTEST_MAIN(TestLetterDialog)
#include "tst_letterdialog.moc"
