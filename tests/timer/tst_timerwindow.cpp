// The timer window and the buzzer chooser driven through their widgets,
// with recorders for the desktop: Enter and the buttons, the end of a
// countdown, the chooser's live selection, the colour command, the close
// step that saves, and real message boxes that let ticks through.
#include "colors.h"
#include "controls.h"
#include "frmMake.h"
#include "frmMenu.h"
#include "frmSound.h"
#include "gui.h"
#include "qtplatform.h"
#include "recorders.h"
#include "Settings.h"
#include "TeachingTimer.h"
#include "timersettingsformat.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>

namespace {
// Each buzzer option, its flag and its file, written out here on purpose:
// the program's own table is what this checks.
struct BuzzerCase {
    QRadioButton *frmSound::*option;
    QString TimerSettings::*flag;
    const char *sound;
};
const BuzzerCase kCases[] = {
    {&frmSound::OptWarning, &TimerSettings::Warning, "warning.wav"},
    {&frmSound::OptBuzzer, &TimerSettings::Buzzer, "buzzerheavy.wav"},
    {&frmSound::OptAlarm, &TimerSettings::Alarm, "Alarm.wav"},
    {&frmSound::OptBeep, &TimerSettings::Beep, "Beep.wav"},
    {&frmSound::OptBlip, &TimerSettings::Blip, "Blip.wav"},
    {&frmSound::OptDrop, &TimerSettings::Drop, "Drop.wav"},
};
} // namespace

class TestTimerWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    TeachingTimer *w = nullptr;

    frmSound &chooser() { return app->ctx->windows.get<frmSound>(); }
    TimerSettings fileSettings() const
    {
        return ReadTimerSettings(app->read(QStringLiteral("Settings/Settings.txt"))).value_or(TimerSettings{});
    }
    QString display() const { return w->lblMin->text() + QLatin1Char(':') + w->lblSec->text(); }
    void openTimer()
    {
        app->ctx->windows.show(WindowId::Timer);
        w = &app->ctx->windows.get<TeachingTimer>();
    }
    void closeAndForget(QWidget *window)
    {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The colour chooser keeps its custom colours under the config home.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        openTimer();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() { app.reset(); }

    void opensReady()
    {
        QVERIFY(w->OptMin->isChecked());
        QCOMPARE(display(), QStringLiteral("00:00"));
        QCOMPARE(QApplication::focusWidget(), w->txtMin);
        // A sizable window whose controls keep their places.
        const auto onWindow = [this](QWidget *c) { return QRect(c->mapTo(w, QPoint()), c->size()); };
        const QRect digits = onWindow(w->lblMin);
        w->resize(900, 700);
        QCOMPARE(onWindow(w->lblMin), digits);
    }

    void enterSetsAndStarts()
    {
        typeAndEnter(w->txtMin, QStringLiteral("5"));
        QCOMPARE(display(), QStringLiteral("05:00"));
        QCOMPARE(w->txtMin->text(), QStringLiteral("5")); // Enter never reaches the text
        QVERIFY(!w->txtMin->isEnabled());
        QVERIFY(w->tmrSec->isActive());
        QCOMPARE(app->sound.played, QStringList{"TicToc.wav"});
        w->countdown().Tick();
        QCOMPARE(display(), QStringLiteral("04:59"));
    }

    void buttonsRunTheCommands()
    {
        w->OptSec->setChecked(true);
        w->txtMin->setText(QStringLiteral("2"));
        QTest::mouseClick(w->cmdSet, Qt::LeftButton);
        QCOMPARE(display(), QStringLiteral("00:02"));
        QTest::mouseClick(w->cmdStart, Qt::LeftButton);
        QVERIFY(w->tmrSec->isActive());
        QTest::mouseClick(w->cmdStop, Qt::LeftButton);
        QVERIFY(!w->tmrSec->isActive());
        QTest::mouseClick(w->cmdClear, Qt::LeftButton);
        QVERIFY(w->txtMin->isEnabled());
        QCOMPARE(w->txtMin->text(), QString());
        QCOMPARE(app->sound.played, (QStringList{"Blip.wav", "Blip.wav", "TicToc.wav", "Blip.wav", "Blip.wav"}));
    }

    void endOfCountdown()
    {
        chooser().OptAlarm->setChecked(true);
        w->OptSec->setChecked(true);
        typeAndEnter(w->txtMin, QStringLiteral("1"));
        app->sound.played.clear();
        QString shownAt;
        app->messages.whileShown = [&](const ShownMessage &) { shownAt = display(); };
        w->countdown().Tick();
        QCOMPARE(app->messages.texts(), QStringList{"Your Time Is Up!"});
        QCOMPARE(shownAt, QStringLiteral("00:00"));
        QCOMPARE(app->sound.played, (QStringList{"TicToc.wav", "Alarm.wav", "Click.wav"}));
        QVERIFY(!w->tmrSec->isActive());
        QVERIFY(w->txtMin->isEnabled());
    }

    // The real 1000 ms tick, with the event loop blocked for 3.5 s after
    // the first one: the next tick shows the time left on the clock, and
    // the end comes within a second of it.
    void blockedLoopCatchesUp()
    {
        w->OptSec->setChecked(true);
        QElapsedTimer clock;
        qint64 endedAt = -1;
        app->messages.whileShown = [&](const ShownMessage &) { endedAt = clock.elapsed(); };
        typeAndEnter(w->txtMin, QStringLiteral("7"));
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(w->lblSec->text(), QStringLiteral("06"), 2000);
        QThread::msleep(3500);
        QTRY_VERIFY_WITH_TIMEOUT(w->lblSec->text() != QLatin1String("06"), 2000);
        const double left = 7 - clock.elapsed() / 1000.0;
        QVERIFY2(qAbs(w->lblSec->text().toInt() - left) < 1,
                 qPrintable(QStringLiteral("%1 shown with %2 s left").arg(w->lblSec->text()).arg(left)));
        QTRY_VERIFY_WITH_TIMEOUT(endedAt >= 0, 4000);
        QVERIFY2(qAbs(endedAt - 7000) <= 1000, qPrintable(QStringLiteral("ended at %1 ms").arg(endedAt)));
        QCOMPARE(app->messages.texts(), QStringList{"Your Time Is Up!"});
    }

    void chooserLifecycle()
    {
        // Made when first opened; the toolbar brings that same dialog back.
        QVERIFY(!app->ctx->windows.exists(WindowId::Sound));
        ToolbarButton(w->Toolbar1, QStringLiteral("Sound"))->trigger();
        frmSound *dialog = &chooser();
        QVERIFY(dialog->isVisible());
        ToolbarButton(w->Toolbar1, QStringLiteral("Sound"))->trigger();
        QCOMPARE(&chooser(), dialog);

        // The close box drops an unconfirmed choice.
        dialog->OptDrop->setChecked(true);
        closeAndForget(dialog);
        QVERIFY(!app->ctx->windows.exists(WindowId::Sound));
        QVERIFY(chooser().OptWarning->isChecked());

        // Ok confirms it, with a Click, and closes the dialog.
        ToolbarButton(w->Toolbar1, QStringLiteral("Sound"))->trigger();
        chooser().OptBeep->setChecked(true);
        chooser().OptOff->setChecked(true);
        app->sound.played.clear();
        QTest::mouseClick(chooser().cmdExit, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(app->sound.played, QStringList{"Click.wav"});
        QVERIFY(!app->ctx->windows.exists(WindowId::Sound));
        QCOMPARE(app->ctx->timerSettings.Beep, QStringLiteral("True"));
        QCOMPARE(app->ctx->timerSettings.Warning, QStringLiteral("False"));
        QCOMPARE(app->ctx->timerSettings.SoundOn, QStringLiteral("False"));

        // Sounds off: silent buttons, but the buzzer and Play Sound still sound.
        app->sound.played.clear();
        w->OptSec->setChecked(true);
        w->txtMin->setText(QStringLiteral("1"));
        QTest::mouseClick(w->cmdSet, Qt::LeftButton);
        QTest::mouseClick(w->cmdStart, Qt::LeftButton);
        w->countdown().Tick();
        QCOMPARE(app->sound.played, (QStringList{"Beep.wav", "Click.wav"}));
        chooser().OptAlarm->setChecked(true);
        QTest::mouseClick(chooser().cmdTest, Qt::LeftButton);
        QCOMPARE(app->sound.played.last(), QStringLiteral("Alarm.wav"));
    }

    void liveSelectionCounts()
    {
        ToolbarButton(w->Toolbar1, QStringLiteral("Sound"))->trigger();
        chooser().OptDrop->setChecked(true); // not confirmed
        w->OptSec->setChecked(true);
        typeAndEnter(w->txtMin, QStringLiteral("1"));
        w->countdown().Tick();
        QVERIFY(app->sound.played.contains(QStringLiteral("Drop.wav")));
        QCOMPARE(app->ctx->timerSettings.Drop, QStringLiteral("False"));
        // Closing the timer writes the chooser's current selection.
        closeAndForget(w);
        QVERIFY(IsSet(fileSettings().Drop));
        QVERIFY(!IsSet(fileSettings().Warning));
    }

    void closeSavesAndComesBackFresh()
    {
        w->OptSec->setChecked(true);
        typeAndEnter(w->txtMin, QStringLiteral("30"));
        app->sound.played.clear();
        closeAndForget(w); // during a countdown: silently
        QVERIFY(app->sound.played.isEmpty());
        QVERIFY(app->messages.shown.empty());
        QVERIFY(IsSet(fileSettings().Seconds));
        QVERIFY(!IsSet(fileSettings().Minutes));
        QVERIFY(!app->ctx->windows.exists(WindowId::Timer));
        openTimer();
        QVERIFY(w->OptSec->isChecked());
        QCOMPARE(display(), QStringLiteral("00:00"));
        QVERIFY(!w->tmrSec->isActive());
        QVERIFY(w->txtMin->isEnabled());
    }

    void colourCommand()
    {
        auto &menu = app->ctx->windows.get<frmMenu>();
        const qint32 red = RgbValue(200, 0, 0);
        app->colors.answers.push_back(red);
        ToolbarButton(w->Toolbar1, QStringLiteral("Back"))->trigger();
        QCOMPARE(app->colors.offered, std::vector<qint32>{16711680});
        for (QWidget *painted : std::initializer_list<QWidget *>{
                 w, w->OptMin, w->OptSec, &menu, menu.Picture1[0], menu.Picture2[1], &chooser(), chooser().OptDrop,
                 chooser().OptOff, chooser().lblSound, chooser().FrameSound})
            QCOMPARE(BackgroundOf(painted), red);
        QCOMPARE(BackgroundOf(w->lblMin), RgbValue(255, 255, 255));
        QCOMPARE(app->ctx->SharedBackColor, red);

        // A cancel applies the timer's own colour everywhere.
        PaintBackground(&menu, RgbValue(1, 2, 3));
        ToolbarButton(w->Toolbar1, QStringLiteral("Back"))->trigger();
        QCOMPARE(BackgroundOf(&menu), red);

        // The colour reaches the file when the window closes, and the next run.
        closeAndForget(w);
        QCOMPARE(fileSettings().BackColor, red);
        TestApp next;
        next.write(QStringLiteral("Settings/Settings.txt"), app->read(QStringLiteral("Settings/Settings.txt")));
        next.start();
        QCOMPARE(BackgroundOf(&next.ctx->windows.get<frmMenu>()), red);
        QCOMPARE(BackgroundOf(&next.ctx->windows.get<TeachingTimer>()), red);
    }

    void toolbarKeys()
    {
        const auto press = [this](const char *key) { ToolbarButton(w->Toolbar1, QLatin1String(key))->trigger(); };
        press("Help");
        QCOMPARE(app->desktop.help.size(), 1);
        QVERIFY(app->sound.played.isEmpty());
        press("Website");
        QCOMPARE(app->sound.played, QStringList{"Click.wav"});

        // Markwell: saves, goes away with its countdown, shows the grader.
        typeAndEnter(w->txtMin, QStringLiteral("5"));
        QFile::remove(app->file(QStringLiteral("Settings/Settings.txt")));
        press("Markwell");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!app->ctx->windows.exists(WindowId::Timer));
        QVERIFY(app->ctx->windows.get<frmMake>().isVisible());
        QVERIFY(QFile::exists(app->file(QStringLiteral("Settings/Settings.txt"))));
    }

    void exitClicksEvenWithSoundsOff()
    {
        app->ctx->timerSettings.SoundOn = QStringLiteral("False");
        ToolbarButton(w->Toolbar1, QStringLiteral("Exit"))->trigger();
        QCOMPARE(app->sound.played, QStringList{"Click.wav"});
        QVERIFY(!w->isVisible());
    }

    // Without a readable file the record's design state is used, and the
    // launcher, the timer and the chooser share its one colour. A damaged
    // file is kept beside it and named once.
    void unreadableFileKeepsDesignState_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("damaged") << QByteArray("garbage\r\n");
    }
    void unreadableFileKeepsDesignState()
    {
        QFETCH(QByteArray, file);
        TestApp fresh;
        const QString settings = QStringLiteral("Settings/Settings.txt");
        QFile::remove(fresh.file(settings));
        if (!file.isEmpty())
            fresh.write(settings, file);
        fresh.start();
        auto &timer = fresh.ctx->windows.get<TeachingTimer>();
        for (QWidget *window : std::initializer_list<QWidget *>{&timer, &fresh.ctx->windows.get<frmMenu>(),
                                                                &fresh.ctx->windows.get<frmSound>()})
            QCOMPARE(BackgroundOf(window), RgbValue(0, 0, 255));
        QVERIFY(timer.OptMin->isChecked());
        QVERIFY(fresh.ctx->windows.get<frmSound>().OptWarning->isChecked());
        QCOMPARE(fresh.ctx->timerSettings, TimerSettings{});
        if (file.isEmpty()) {
            QVERIFY(fresh.messages.shown.empty());
        } else {
            QCOMPARE(fresh.messages.shown.size(), size_t(1));
            QCOMPARE(fresh.messages.shown[0].title, QStringLiteral("Vaduridev Odedo"));
            const QString copy = fresh.file(QStringLiteral("Settings/Settings (could not be read).txt"));
            QVERIFY(fresh.messages.shown[0].text.contains(QDir::toNativeSeparators(copy)));
            QCOMPARE(fresh.read(QStringLiteral("Settings/Settings (could not be read).txt")), file);
        }
        timer.close();
        QCOMPARE(fresh.read(settings), WriteTimerSettings(TimerSettings{}));
    }

    // The colour command re-creates a closed launcher; that must read no
    // file over what the teacher has set in either tool.
    void colourAfterTheLauncherWasClosed()
    {
        const qint32 green = RgbValue(0, 150, 0), pink = RgbValue(250, 200, 220);
        app->ctx->windows.show(WindowId::Make);
        auto &grader = app->ctx->windows.get<frmMake>();
        app->colors.answers.push_back(pink);
        ToolbarButton(grader.Toolbar1, QStringLiteral("Options"))->trigger(); // not saved
        app->ctx->windows.show(WindowId::Sound);
        chooser().OptDrop->setChecked(true); // not confirmed
        QTest::mouseClick(w->OptSec, Qt::LeftButton);
        closeAndForget(&app->ctx->windows.get<frmMenu>());
        QVERIFY(!app->ctx->windows.exists(WindowId::Menu));

        app->colors.answers.push_back(green);
        ToolbarButton(w->Toolbar1, QStringLiteral("Back"))->trigger();
        QCOMPARE(BackgroundOf(w), green);
        QCOMPARE(BackgroundOf(&app->ctx->windows.get<frmMenu>()), green);
        QVERIFY(w->OptSec->isChecked());
        QVERIFY(chooser().OptDrop->isChecked());
        QCOMPARE(BackgroundOf(&grader), pink);
        QCOMPARE(app->ctx->grader.backColor, pink);

        closeAndForget(w);
        const TimerSettings written = fileSettings();
        QCOMPARE(written.BackColor, green);
        QVERIFY(IsSet(written.Seconds) && !IsSet(written.Minutes));
        QVERIFY(IsSet(written.Drop));
        // Opened again, the window shows what the teacher left it with.
        openTimer();
        QCOMPARE(BackgroundOf(w), green);
        QVERIFY(w->OptSec->isChecked());
    }

    // A save that fails keeps the colour and unit in memory for the window
    // that opens next.
    void failedSaveKeepsTheWindowState()
    {
        const qint32 green = RgbValue(0, 150, 0);
        app->colors.answers.push_back(green);
        ToolbarButton(w->Toolbar1, QStringLiteral("Back"))->trigger();
        QTest::mouseClick(w->OptSec, Qt::LeftButton);
        const QByteArray before = app->read(QStringLiteral("Settings/Settings.txt"));
        {
            ReadOnlyFolder readOnly(app->file(QStringLiteral("Settings")));
            if (!readOnly.holds())
                QSKIP("the folder cannot be made read-only here");
            closeAndForget(w);
        }
        QCOMPARE(app->messages.shown.size(), size_t(1));
        QCOMPARE(app->read(QStringLiteral("Settings/Settings.txt")), before);
        openTimer();
        QCOMPARE(BackgroundOf(w), green);
        QVERIFY(w->OptSec->isChecked());
    }

    // Each buzzer, with the sound switch on and off, from the file through
    // the chooser to the end of a countdown, and back into the file.
    void everyBuzzerThroughFileAndChooser_data()
    {
        QTest::addColumn<int>("buzzer");
        QTest::addColumn<bool>("soundOn");
        for (int b = 0; b < 6; ++b)
            for (bool on : {true, false})
                QTest::addRow("%s, sound %s", kCases[b].sound, on ? "on" : "off") << b << on;
    }
    void everyBuzzerThroughFileAndChooser()
    {
        QFETCH(int, buzzer);
        QFETCH(bool, soundOn);
        const BuzzerCase &c = kCases[buzzer];
        TimerSettings s;
        s.Warning = QStringLiteral("False");
        s.*c.flag = QStringLiteral("True");
        s.SoundOn = FlagText(soundOn);
        s.SoundOff = FlagText(!soundOn);
        TestApp fresh;
        fresh.write(QStringLiteral("Settings/Settings.txt"), WriteTimerSettings(s));
        fresh.start();
        frmSound &sound = fresh.ctx->windows.get<frmSound>();
        for (const BuzzerCase &other : kCases)
            QCOMPARE((sound.*other.option)->isChecked(), &other == &c);
        QCOMPARE(sound.OptOn->isChecked(), soundOn);
        QCOMPARE(sound.OptOff->isChecked(), !soundOn);

        fresh.ctx->windows.show(WindowId::Timer);
        auto &timer = fresh.ctx->windows.get<TeachingTimer>();
        timer.OptSec->setChecked(true);
        typeAndEnter(timer.txtMin, QStringLiteral("2"));
        timer.countdown().Tick();
        timer.countdown().Tick();
        const QString tick = QStringLiteral("TicToc.wav");
        QStringList expected;
        if (soundOn)
            expected << tick << tick << tick;
        expected << QLatin1String(c.sound) << QStringLiteral("Click.wav");
        QCOMPARE(fresh.sound.played, expected);

        // Chosen in the chooser from another buzzer and confirmed, it is
        // written on its own line.
        fresh.ctx->windows.show(WindowId::Sound);
        const BuzzerCase &before = kCases[(buzzer + 1) % 6];
        (sound.*before.option)->setChecked(true);
        QTest::mouseClick(sound.cmdExit, Qt::LeftButton);
        fresh.ctx->windows.show(WindowId::Sound);
        frmSound &again = fresh.ctx->windows.get<frmSound>();
        QVERIFY((again.*before.option)->isChecked());
        (again.*c.option)->setChecked(true);
        QTest::mouseClick(again.cmdExit, Qt::LeftButton);
        timer.close();
        const auto written = ReadTimerSettings(fresh.read(QStringLiteral("Settings/Settings.txt")));
        QVERIFY(written);
        for (const BuzzerCase &other : kCases)
            QCOMPARE(IsSet((*written).*other.flag), &other == &c);
        QCOMPARE(IsSet(written->SoundOn), soundOn);
    }

    // With real message boxes: ticks keep coming while one is open, and the
    // end of the countdown shows its own box on top of it.
    void ticksGoOnBehindARealMessageBox()
    {
        QtMessageBoxes real;
        TestApp live(nullptr, &real);
        live.start();
        live.ctx->windows.show(WindowId::Timer);
        auto &timer = live.ctx->windows.get<TeachingTimer>();
        timer.OptSec->setChecked(true);
        typeAndEnter(timer.txtMin, QStringLiteral("2"));

        QStringList seen;
        QSet<QMessageBox *> boxes;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || boxes.contains(box))
                return;
            boxes.insert(box);
            seen << box->text();
            // The stop message stays open until the end has shown on top of it.
            if (box->text() == QLatin1String("Your Time Is Up!")) {
                QCOMPARE(timer.lblSec->text(), QStringLiteral("00"));
                box->accept();
                QTimer::singleShot(50, [] {
                    if (auto *under = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                        under->accept();
                });
            }
        });
        watcher.start(20);
        QTest::mouseClick(timer.cmdSet, Qt::LeftButton); // returns once both boxes are gone
        QCOMPARE(seen, (QStringList{"Please stop the timer first", "Your Time Is Up!"}));
        QVERIFY(!timer.tmrSec->isActive());
        QCOMPARE(live.sound.played.last(), QStringLiteral("Click.wav"));
    }
};

QTEST_MAIN(TestTimerWindow)
#include "tst_timerwindow.moc"
