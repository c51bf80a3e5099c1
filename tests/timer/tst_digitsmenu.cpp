// The digits' right-click menu on the real timer window: a minute more or
// less, the recent times (listed, started in one step, kept in their own
// file and read back at the next start), and the display options with
// their own file: overtime shown past the end until Stop or Clear.
#include "colors.h"
#include "digitsmenu.h"
#include "gui.h"
#include "recorders.h"
#include "TeachingTimer.h"
#include "translations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

class TestDigitsMenu : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    TeachingTimer *w = nullptr;

    QString display() const { return w->lblMin->text() + QLatin1Char(':') + w->lblSec->text(); }
    void openTimer(TestApp &in)
    {
        in.ctx->windows.show(WindowId::Timer);
        w = &in.ctx->windows.get<TeachingTimer>();
    }
    void enter(bool minutes, const char *entry)
    {
        w->cmdClear->click();
        (minutes ? w->OptMin : w->OptSec)->setChecked(true);
        typeAndEnter(w->txtMin, QLatin1String(entry));
    }
    QStringList recentNames() const
    {
        w->menu->refresh();
        QStringList names;
        for (QAction *a : w->menu->recentEntries())
            names << a->text();
        return names;
    }

private Q_SLOTS:
    // The menu names the times as the program does, with English plurals.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        InstallTranslations(*qApp, ProgramFolder(QStringLiteral(QUILLBOX_BUILT_DATA)), QLocale());
    }
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        openTimer(*app);
    }
    void cleanup() { app.reset(); }

    void minuteEntries()
    {
        w->txtMin->setText(QStringLiteral("5"));
        w->cmdSet->click();
        app->sound.played.clear();
        w->menu->actAddMinute->trigger();
        QCOMPARE(display(), QStringLiteral("06:00"));
        w->menu->actTakeMinute->trigger();
        w->menu->actTakeMinute->trigger();
        QCOMPARE(display(), QStringLiteral("04:00"));
        QCOMPARE(app->sound.played, (QStringList{"Blip.wav", "Blip.wav", "Blip.wav"}));
        // Greyed in the menu while no time is set.
        w->cmdClear->click();
        w->menu->refresh();
        QVERIFY(!w->menu->actAddMinute->isEnabled());
        QVERIFY(!w->menu->actTakeMinute->isEnabled());
    }

    void recentTimesStartInOneStep()
    {
        const QByteArray timerFile = app->read(QStringLiteral("Settings/Settings.txt"));
        QVERIFY(recentNames().isEmpty());
        enter(true, "5");
        w->cmdStop->click();
        w->cmdStart->click(); // resumed: not a new one
        enter(true, "1:30");
        enter(false, "30");
        enter(true, "5");
        QCOMPARE(recentNames(), (QStringList{"5 minutes", "30 seconds", "1:30"}));
        QCOMPARE(app->read(QStringLiteral("Settings/Recent.txt")), QByteArray(" 300 \r\n 30 \r\n 90 \r\n"));
        QCOMPARE(app->read(QStringLiteral("Settings/Settings.txt")), timerFile);

        // Chosen while running: as Set would, the usual message.
        w->menu->recentEntries().at(2)->trigger();
        QCOMPARE(app->messages.texts(), QStringList{"Please stop the timer first"});
        // Stopped: set and started at once.
        w->cmdStop->click();
        w->menu->recentEntries().at(2)->trigger();
        QCOMPARE(display(), QStringLiteral("01:30"));
        QVERIFY(w->tmrSec->isActive());
        QVERIFY(!w->txtMin->isEnabled());
        QCOMPARE(recentNames(), (QStringList{"1:30", "5 minutes", "30 seconds"}));

        // The next run reads them back.
        closeAndReopen();
        QCOMPARE(recentNames(), (QStringList{"1:30", "5 minutes", "30 seconds"}));
    }

    void displayOptionsKeepTheirOwnFile()
    {
        const QByteArray timerFile = app->read(QStringLiteral("Settings/Settings.txt"));
        QVERIFY(!QFile::exists(app->file(QStringLiteral("Settings/Display.txt"))));
        QVERIFY(!w->menu->actOvertime->isChecked());
        QVERIFY(w->menu->actGlanceOff->isChecked());
        w->menu->actOvertime->trigger();
        QCOMPARE(app->read(QStringLiteral("Settings/Display.txt")), QByteArray("True\r\nOff\r\n"));
        w->menu->actGlanceBar->trigger();
        QCOMPARE(app->read(QStringLiteral("Settings/Display.txt")), QByteArray("True\r\nBar\r\n"));
        QCOMPARE(app->read(QStringLiteral("Settings/Settings.txt")), timerFile);
        closeAndReopen();
        QVERIFY(w->menu->actOvertime->isChecked());
        QVERIFY(w->menu->actGlanceBar->isChecked());
    }

    // Past the end the window counts up in the warning colour, on the real
    // tick, until Stop or Clear; the buzzer sounds once.
    void overtime_data()
    {
        QTest::addColumn<QString>("endedBy");
        QTest::newRow("Stop") << "cmdStop";
        QTest::newRow("Clear") << "cmdClear";
    }
    void overtime()
    {
        QFETCH(QString, endedBy);
        const QColor usual = w->lblSec->palette().color(QPalette::WindowText);
        w->menu->actOvertime->trigger();
        w->OptSec->setChecked(true);
        typeAndEnter(w->txtMin, QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(app->messages.texts(), QStringList{"Your Time Is Up!"}, 3000);
        QCOMPARE(display(), QStringLiteral("+00:00"));
        const QColor warning = ToQColor(app->ctx->warning.color);
        QCOMPARE(w->lblSec->palette().color(QPalette::WindowText), warning);
        QCOMPARE(w->lblMin->palette().color(QPalette::WindowText), warning);
        QTRY_COMPARE_WITH_TIMEOUT(display(), QStringLiteral("+00:01"), 2500);
        QCOMPARE(app->sound.played.count(QStringLiteral("warning.wav")), 1);
        QVERIFY(w->txtMin->isEnabled());

        w->findChild<QPushButton *>(endedBy)->click();
        QCOMPARE(display(), QStringLiteral("00:00"));
        QVERIFY(!w->tmrSec->isActive());
        QCOMPARE(w->lblSec->palette().color(QPalette::WindowText), usual);
        QCOMPARE(w->lblMin->font(), w->lblSec->font());
        QCOMPARE(app->messages.texts(), QStringList{"Your Time Is Up!"});
    }

private:
    void closeAndReopen()
    {
        w->close();
        TestApp &old = *app;
        auto next = std::make_unique<TestApp>();
        for (const char *file : {"Settings/Settings.txt", "Settings/Recent.txt", "Settings/Display.txt"})
            if (QFile::exists(old.file(QLatin1String(file))))
                next->write(QLatin1String(file), old.read(QLatin1String(file)));
        app = std::move(next);
        app->start();
        openTimer(*app);
    }
};

QTEST_MAIN(TestDigitsMenu)
#include "tst_digitsmenu.moc"
