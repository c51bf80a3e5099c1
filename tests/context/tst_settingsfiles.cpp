// The settings files as the program keeps them, through the real windows:
// every save on a full disk leaves the old file and names it; a copy that
// changed nothing writes nothing; an unreadable file is kept once and told,
// with what is in use; what an editor did to a file is read as meant; and
// what killed saves left behind goes at start-up.
#include "colors.h"
#include "controls.h"
#include "frmAbout.h"
#include "frmCard.h"
#include "frmLetterGrade.h"
#include "frmMake.h"
#include "fulldisk.h"
#include "gradesettingsformat.h"
#include "gui.h"
#include "MarkwellSettings.h"
#include "recorders.h"
#include "TeachingTimer.h"
#include "timersettingsformat.h"
#include "warningdialog.h"
#include "warningsettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString kGrader = QStringLiteral("MarkwellSettings/Settings.txt");
const QString kTimer = QStringLiteral("Settings/Settings.txt");
const QString kWarning = QStringLiteral("Settings/Warning.txt");

QAction *action(QObject *in, const char *name) { return in->findChild<QAction *>(QLatin1String(name)); }

// Accepts the warning colour's dialog, turned on, as soon as it opens.
void acceptWarningDialog(QObject *context)
{
    QTimer::singleShot(0, context, [] {
        auto *dialog = qobject_cast<WarningDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->chkWarning->setChecked(!dialog->chkWarning->isChecked());
        dialog->accept();
    });
}

} // namespace

class TestSettingsFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every save the teacher can make, with the disk full: the file on disk
    // stays as it was, and the box names it and says why.
    void fullDiskKeepsEveryOldFile_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("file");
        QTest::newRow("About's OK") << "about ok" << kGrader;
        QTest::newRow("About from the menu (F10)") << "F10" << kGrader;
        QTest::newRow("letter dialog's Save") << "letters" << kGrader;
        QTest::newRow("grader's Exit") << "grader exit" << kGrader;
        QTest::newRow("timer closed") << "timer close" << kTimer;
        QTest::newRow("warning color's OK") << "warning" << kWarning;
        QTest::newRow("Save as CSV") << "csv" << QStringLiteral("Settings/Grade List.csv");
        QTest::newRow("Save as PDF") << "pdf" << QStringLiteral("Settings/Grade Card.pdf");
    }
    void fullDiskKeepsEveryOldFile()
    {
        QFETCH(QString, save);
        QFETCH(QString, file);
        TestApp app;
        const QByteArray grader = app.read(kGrader), timer = app.read(kTimer);
        FullDisk graderDisk(app.file(QStringLiteral("MarkwellSettings")));
        FullDisk timerDisk(app.file(QStringLiteral("Settings")));
        if (!graderDisk.mounted() || !timerDisk.mounted())
            QSKIP("a full disk needs a small tmpfs, which only root may mount");
        app.write(kGrader, grader);
        app.write(kTimer, timer);
        app.write(kWarning, WriteWarningSettings({true, 5, RgbValue(255, 0, 0)}));
        app.write(QStringLiteral("Settings/Grade List.csv"), "an older list");
        app.write(QStringLiteral("Settings/Grade Card.pdf"), "an older card");
        app.start();
        app.ctx->windows.show(WindowId::Make);
        auto &make = app.ctx->windows.get<frmMake>();
        typeAndEnter(make.txtTotalNum, QStringLiteral("8"));
        app.ctx->grader.scale[0].LetterGrade = QStringLiteral("Top"); // something to save
        const QByteArray before = app.read(file);
        const QStringList filesBefore = QDir(app.file(QStringLiteral("Settings"))).entryList(QDir::Files);
        graderDisk.fill();
        timerDisk.fill();

        if (save == QLatin1String("about ok")) {
            app.ctx->windows.show(WindowId::About);
            QTest::mouseClick(app.ctx->windows.get<frmAbout>().cmdClose, Qt::LeftButton);
        } else if (save == QLatin1String("F10")) {
            action(&make, "mnuAbout")->trigger();
        } else if (save == QLatin1String("letters")) {
            app.ctx->windows.show(WindowId::LetterGrade);
            auto &letters = app.ctx->windows.get<frmLetterGrade>();
            letters.txtLetterGrade[1]->setText(QStringLiteral("Good"));
            QTest::mouseClick(letters.cmdSave, Qt::LeftButton);
        } else if (save == QLatin1String("grader exit")) {
            ToolbarButton(make.Toolbar1, QStringLiteral("Exit"))->trigger();
        } else if (save == QLatin1String("timer close")) {
            app.ctx->windows.show(WindowId::Timer);
            auto &w = app.ctx->windows.get<TeachingTimer>();
            w.OptSec->setChecked(true);
            w.close();
        } else if (save == QLatin1String("warning")) {
            acceptWarningDialog(this);
            app.ctx->windows.get<TeachingTimer>().ChooseWarning();
        } else {
            app.files.answers.push_back(app.file(file));
            action(app.ctx->windows.get<frmCard>().ListView1,
                   save == QLatin1String("csv") ? "actSaveCsv" : "actSavePdf")
                ->trigger();
        }

        QCOMPARE(app.messages.shown.size(), size_t(1));
        const QString told = app.messages.shown[0].text;
        QVERIFY2(told.contains(QDir::toNativeSeparators(app.file(file))), qPrintable(told));
        QVERIFY2(told.contains(QLatin1String("No space left on device")), qPrintable(told));
        QVERIFY2(told.contains(QLatin1String("what is on screen is kept")), qPrintable(told));
        QCOMPARE(app.read(file), before);
        QCOMPARE(QDir(app.file(QStringLiteral("Settings"))).entryList(QDir::Files), filesBefore);
    }

    // Another copy wrote the files after this one started; this one,
    // having changed nothing, writes nothing over them, whatever it does.
    void anUnchangedCopyWritesNothing()
    {
        TestApp b;
        b.start();
        GradeSettings fromA{RgbValue(0, 160, 80), DefaultScale()};
        fromA.scale[0].LetterGrade = QStringLiteral("A from A");
        TimerSettings timerA;
        timerA.Seconds = QStringLiteral("True");
        timerA.Minutes = QStringLiteral("False");
        b.write(kGrader, WriteGradeSettings(fromA));
        b.write(kTimer, WriteTimerSettings(timerA));

        b.ctx->windows.show(WindowId::Make);
        auto &make = b.ctx->windows.get<frmMake>();
        action(&make, "mnuAbout")->trigger();
        QTest::mouseClick(b.ctx->windows.get<frmAbout>().cmdClose, Qt::LeftButton);
        action(&make, "mnuGradeParameters")->trigger();
        QTest::mouseClick(b.ctx->windows.get<frmLetterGrade>().cmdSave, Qt::LeftButton);
        ToolbarButton(make.Toolbar1, QStringLiteral("Exit"))->trigger();
        b.ctx->windows.show(WindowId::Timer);
        b.ctx->windows.get<TeachingTimer>().close();
        QVERIFY(SaveChangedSettingsFiles(*b.ctx, WhileSaving::Ending, TellBy::Box));
        QCOMPARE(b.read(kGrader), WriteGradeSettings(fromA));
        QCOMPARE(b.read(kTimer), WriteTimerSettings(timerA));
        QVERIFY(!QFile::exists(b.file(kWarning)));
        QVERIFY(b.messages.shown.empty());

        // What this copy does change is written.
        b.ctx->grader.scale[1].LetterGrade = QStringLiteral("B from B");
        QCOMPARE(MarkwellSettings::SaveGradeSettings(*b.ctx), Saved::Written);
        QCOMPARE(ReadGradeSettings(b.read(kGrader))->scale[1].LetterGrade, QStringLiteral("B from B"));
    }

    // Each file, damaged: kept beside it once, however often the program
    // starts, and told each time with the values in use; the end of the
    // program then writes the file afresh, and the copy stays.
    void unreadableFileIsKeptOnceAndTold_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("inUse");
        QTest::newRow("grader") << kGrader << "Markwell 3.0"
                                << "letter grades and background color";
        QTest::newRow("timer") << kTimer << "Vaduridev Odedo"
                               << "color, buzzer and sound settings";
        QTest::newRow("warning color") << kWarning << "Vaduridev Odedo"
                                       << "warning color settings";
    }
    void unreadableFileIsKeptOnceAndTold()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, inUse);
        TestApp app;
        const QByteArray damaged("damaged\r\n");
        app.write(file, damaged);
        const QString copy
            = QFileInfo(app.file(file))
                  .dir()
                  .filePath(QFileInfo(file).completeBaseName() + QStringLiteral(" (could not be read).txt"));
        for (int start = 0; start < 2; ++start) {
            app.messages.shown.clear();
            app.useFolder(ProgramFolder(app.folder.path()));
            app.start();
            QCOMPARE(app.messages.shown.size(), size_t(1));
            const ShownMessage &told = app.messages.shown[0];
            QCOMPARE(told.title, title);
            QVERIFY2(told.text.contains(QDir::toNativeSeparators(app.file(file))), qPrintable(told.text));
            QVERIFY2(told.text.contains(QStringLiteral("usual ") + inUse), qPrintable(told.text));
            QVERIFY2(told.text.contains(QDir::toNativeSeparators(copy)), qPrintable(told.text));
            QCOMPARE(app.read(file), damaged);
        }
        QCOMPARE(QDir(QFileInfo(copy).path()).entryList({QStringLiteral("*could not be read*")}).size(), 1);
        QVERIFY(SaveChangedSettingsFiles(*app.ctx, WhileSaving::Ending, TellBy::Box));
        QVERIFY(app.read(file) != damaged && !app.read(file).isEmpty());
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
    }

    // Read back after a save and found damaged, the file changes nothing:
    // the message says that what was in use stays in use.
    void failedReloadSaysWhatIsInUse()
    {
        TestApp app;
        app.start();
        app.ctx->grader.scale[0].LetterGrade = QStringLiteral("Mine");
        app.write(kGrader, "damaged\r\n");
        MarkwellSettings::LoadGradeSettings(*app.ctx);
        QCOMPARE(app.ctx->grader.scale[0].LetterGrade, QStringLiteral("Mine"));
        QCOMPARE(app.messages.shown.size(), size_t(1));
        const QString told = app.messages.shown[0].text;
        QVERIFY2(told.contains(QLatin1String("keeps the letter grades and background color it had")), qPrintable(told));
        QVERIFY2(!told.contains(QLatin1String("usual")), qPrintable(told));
        QCOMPARE(MarkwellSettings::SaveGradeSettings(*app.ctx), Saved::Written);
        QCOMPARE(ReadGradeSettings(app.read(kGrader))->scale[0].LetterGrade, QStringLiteral("Mine"));
    }

    // A file an editor saved with a byte-order mark, or without its last
    // line end, is the file it was; nothing is told, and being unchanged,
    // it is not written over.
    void editorsFilesAreRead_data()
    {
        const QByteArray mark("\xEF\xBB\xBF");
        GradeSettings grades{RgbValue(0, 160, 80), DefaultScale()};
        grades.scale[0].LetterGrade = QStringLiteral("Top");
        TimerSettings timer;
        timer.Drop = QStringLiteral("True");
        timer.Warning = QStringLiteral("False");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("grader, no last line end") << kGrader << WriteGradeSettings(grades).chopped(2);
        QTest::newRow("grader, byte-order mark") << kGrader << mark + WriteGradeSettings(grades);
        QTest::newRow("timer, byte-order mark") << kTimer << mark + WriteTimerSettings(timer);
        QTest::newRow("warning color, both")
            << kWarning << mark + WriteWarningSettings({true, 7, RgbValue(0, 160, 80)}).chopped(2);
    }
    void editorsFilesAreRead()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        TestApp app;
        app.write(file, bytes);
        app.start();
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(app.ctx->grader.backColor, file == kGrader ? RgbValue(0, 160, 80) : RgbValue(0, 0, 255));
        QCOMPARE(app.ctx->grader.scale[0].LetterGrade, file == kGrader ? QStringLiteral("Top") : QStringLiteral("A"));
        QCOMPARE(IsSet(app.ctx->timerSettings.Drop), file == kTimer);
        QCOMPARE(app.ctx->warning.seconds, file == kWarning ? 7 : 10);
        QVERIFY(SaveChangedSettingsFiles(*app.ctx, WhileSaving::Ending, TellBy::Box));
        QCOMPARE(app.read(file), bytes);
    }

    // Left behind by saves that were killed, a minute old or more: gone
    // once the program has started; younger ones stay.
    void strayTemporariesGoAtStartUp()
    {
        TestApp app;
        const QStringList old{"MarkwellSettings/Settings.txt.Ab12Cd", "Settings/Settings.txt.xY34zW",
                              "Settings/Warning.txt.QQ77qq"};
        const QString young = QStringLiteral("Settings/Settings.txt.n0w000");
        for (const QString &stray : old + QStringList{young}) {
            app.write(stray, "half a save");
            if (stray != young) {
                QFile f(app.file(stray));
                QVERIFY(f.open(QIODevice::ReadWrite));
                QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-300), QFileDevice::FileModificationTime));
            }
        }
        app.start();
        for (const QString &stray : old)
            QVERIFY2(!QFile::exists(app.file(stray)), qPrintable(stray));
        QVERIFY(QFile::exists(app.file(young)));
    }
};

QTEST_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
