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

class TestLetterDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    frmLetterGrade *d = nullptr;

    GradeSettings fileSettings() const
    {
        return ReadGradeSettings(app->read(QStringLiteral("MarkwellSettings/Settings.txt"))).value_or(GradeSettings{});
    }
    void save() { QTest::mouseClick(d->cmdSave, Qt::LeftButton); }

private Q_SLOTS:
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        app->ctx->windows.show(WindowId::LetterGrade);
        d = &app->ctx->windows.get<frmLetterGrade>();
        QVERIFY(QTest::qWaitForWindowExposed(d));
    }
    void cleanup() { app.reset(); }

    void filledFromTheStoredScale()
    {
        QCOMPARE(d->txtFirstGrade[0]->text(), QStringLiteral("90"));
        QCOMPARE(d->txtSecondGrade[0]->text(), QStringLiteral("100"));
        QCOMPARE(d->txtLetterGrade[4]->text(), QStringLiteral("F"));
        QCOMPARE(d->txtSecondGrade[14]->text(), QStringLiteral("0"));
        QCOMPARE(d->size(), QSize(246, 526));
        QCOMPARE(d->txtLetterGrade[14]->geometry(), QRect(176, 464, 49, 25));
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
        d->txtLetterGrade[0]->setText(QStringLiteral("Top"));
        d->cmdSave->setFocus();
        QTest::keyClick(d->cmdSave, Qt::Key_Return);
        QCOMPARE(app->ctx->grader.scale[0].LetterGrade, QStringLiteral("Top"));
        QVERIFY(!d->isVisible());
    }

    void saveWithoutChanges()
    {
        app->ctx->grader.problemTotal = {};
        QFile::remove(app->file(QStringLiteral("MarkwellSettings/Settings.txt")));
        save();
        QVERIFY(app->messages.shown.empty());
        QCOMPARE(fileSettings().scale, DefaultScale());
        QVERIFY(!d->isVisible());
        // No total used since the start: the lists were not touched.
        QCOMPARE(app->ctx->windows.get<frmMake>().txtSingleGrade->text(), QString());
    }

    void failedSaveShowsTheStoredScaleAgain()
    {
        d->txtLetterGrade[0]->setText(QStringLiteral("Top"));
        d->txtSecondGrade[1]->setText(QStringLiteral("88"));
        d->txtSecondGrade[3]->setText(QStringLiteral("71"));
        const QByteArray before = app->read(QStringLiteral("MarkwellSettings/Settings.txt"));
        save();
        QCOMPARE(app->messages.texts(), (QStringList{kGapMessage, kOverlapMessage}));
        QCOMPARE(app->messages.shown[0].title, QStringLiteral("Markwell 3.0"));
        QCOMPARE(d->txtSecondGrade[1]->text(), QStringLiteral("89"));
        QCOMPARE(d->txtLetterGrade[0]->text(), QStringLiteral("A"));
        QVERIFY(d->isVisible());
        QCOMPARE(app->read(QStringLiteral("MarkwellSettings/Settings.txt")), before);
    }

    void storedAsRead()
    {
        d->txtSecondGrade[1]->setText(QStringLiteral("89.5")); // passes, stored as 90
        d->txtLetterGrade[1]->setText(QStringLiteral(" B "));
        save();
        QVERIFY(app->messages.shown.empty());
        QCOMPARE(app->ctx->grader.scale[1].SecondGrade, qint16(90));
        QCOMPARE(app->ctx->grader.scale[1].LetterGrade, QStringLiteral(" B "));
        QCOMPARE(fileSettings().scale, app->ctx->grader.scale);
        QCOMPARE(LetterFor(app->ctx->grader.scale, 90), std::optional<QString>(QStringLiteral(" B ")));
    }

    void badBoundsAreRefused()
    {
        d->txtFirstGrade[2]->setText(QStringLiteral("seventy"));
        d->txtSecondGrade[0]->setText(QStringLiteral("40000"));
        save();
        QCOMPARE(app->messages.texts(), (QStringList{BadBoundMessage(0), BadBoundMessage(2)}));
        QCOMPARE(app->ctx->grader.scale, DefaultScale());
        QCOMPARE(d->txtFirstGrade[2]->text(), QStringLiteral("70"));
    }

    void lettersTheFileCannotCarryAreRefused()
    {
        d->txtLetterGrade[3]->setText(QStringLiteral(" \"D\""));
        d->txtFirstGrade[5]->setText(QStringLiteral("0")); // an unrelated edit stays
        save();
        QCOMPARE(app->messages.shown.size(), size_t(1));
        QVERIFY(app->messages.shown[0].text.contains(QLatin1String("line 4")));
        QVERIFY(d->isVisible());
        QCOMPARE(d->txtLetterGrade[3]->text(), QStringLiteral(" \"D\""));
        QCOMPARE(app->ctx->grader.scale, DefaultScale());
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d->txtLetterGrade[3]->setText(QStringLiteral("Dee"));
        save();
        QCOMPARE(app->ctx->grader.scale[3].LetterGrade, QStringLiteral("Dee"));
        QCOMPARE(fileSettings().scale[3].LetterGrade, QStringLiteral("Dee"));
        app->ctx->windows.show(WindowId::Make);
        make = &app->ctx->windows.get<frmMake>();
        typeAndEnter(make->txtTotalNum, QStringLiteral("8"));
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
        app->colors.answers.push_back(pink);
        ToolbarButton(make.Toolbar1, QStringLiteral("Options"))->trigger();
        ToolbarButton(make.Toolbar1, QStringLiteral("Letter"))->trigger();
        QCOMPARE(app->messages.shown.size(), size_t(2)); // one failure message a save
        QVERIFY(app->messages.shown[1].text.contains(QStringLiteral("could not be saved")));
        QCOMPARE(app->ctx->grader.scale[3].LetterGrade, QStringLiteral("Dee"));
        d = &app->ctx->windows.get<frmLetterGrade>();
        QCOMPARE(d->txtLetterGrade[3]->text(), QStringLiteral("Dee"));
        QCOMPARE(BackgroundOf(d), pink);
        QCOMPARE(BackgroundOf(&make), pink);
        QCOMPARE(BackgroundOf(&app->ctx->windows.get<frmCard>()), pink);
    }

    void defaultThenSaveOrExit()
    {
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
        QTest::mouseClick(app->ctx->windows.get<frmLetterGrade>().cmdExit, Qt::LeftButton);
        QCOMPARE(app->messages.texts().size(), 1);
        QCOMPARE(rowCount(make.ListView1), 0);
    }

    void closeBoxStoresNothing()
    {
        d->txtLetterGrade[0]->setText(QStringLiteral("Top"));
        d->close();
        QCOMPARE(app->ctx->grader.scale, DefaultScale());
        QVERIFY(app->messages.shown.empty());
    }
};

QTEST_MAIN(TestLetterDialog)
#include "tst_letterdialog.moc"
