// Start-up and the launcher: what exists and shows after start-up, the
// windows made when first needed, the two tool buttons, the toolbar, and
// the windows' lifecycle through the registry.
#include "colors.h"
#include "controls.h"
#include "frmAbout.h"
#include "frmCard.h"
#include "frmLetterGrade.h"
#include "frmMake.h"
#include "frmMenu.h"
#include "frmSound.h"
#include "gradesettingsformat.h"
#include "gui.h"
#include "programidentity.h"
#include "recorders.h"
#include "TeachingTimer.h"
#include "timersettingsformat.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>

class TestLauncher : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    frmMenu *menu = nullptr;

    QList<QWidget *> visibleWindows() const
    {
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w;
        return shown;
    }

private Q_SLOTS:
    void init()
    {
        app = std::make_unique<TestApp>();
        TimerSettings green;
        green.BackColor = RgbValue(0, 128, 0);
        app->write(QStringLiteral("Settings/Settings.txt"), WriteTimerSettings(green));
        app->start();
        menu = &app->ctx->windows.get<frmMenu>();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }
    void cleanup() { app.reset(); }

    // The desktop ties every window to the menu entry and shows our icon on
    // it, not Qt's.
    void windowsCarryOurIconAndEntry()
    {
        IdentifyQuillbox(QStringLiteral("1.0"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.quillbox.Quillbox"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("quillbox"));
        TestApp identified;
        identified.start();
        for (WindowId id : {WindowId::Menu, WindowId::About, WindowId::Make, WindowId::LetterGrade, WindowId::Card,
                            WindowId::Timer, WindowId::Sound}) {
            const QIcon icon = identified.ctx->windows.touch(id)->windowIcon();
            QVERIFY(!icon.isNull());
            // The launcher's blue, beside the clock and the check mark.
            QCOMPARE(icon.pixmap(32).toImage().pixelColor(28, 6), QColor(0, 0, 255));
        }
    }

    // Start-up makes the launcher alone; both tools' settings are read,
    // into memory, which the windows take when they are made.
    void startUpMakesOnlyTheLauncher()
    {
        QCOMPARE(visibleWindows(), QList<QWidget *>{menu});
        QCOMPARE(menu->windowTitle(), QStringLiteral("Quillbox - Corvane"));
        for (WindowId id :
             {WindowId::Make, WindowId::Card, WindowId::About, WindowId::LetterGrade, WindowId::Timer, WindowId::Sound})
            QVERIFY(!app->ctx->windows.exists(id));
        QCOMPARE(app->ctx->grader.backColor, 16711680);
        QCOMPARE(app->ctx->SharedBackColor, RgbValue(0, 128, 0)); // the timer's, read last
        QCOMPARE(BackgroundOf(menu), RgbValue(0, 128, 0));
        for (QWidget *p : {menu->Picture1[0], menu->Picture1[1], menu->Picture2[0], menu->Picture2[1]})
            QCOMPARE(BackgroundOf(p), RgbValue(0, 128, 0));
        QCOMPARE(BackgroundOf(&app->ctx->windows.get<frmMake>()), 16711680);
        QCOMPARE(QApplication::focusWidget(), menu->cmdTimer);
        QVERIFY(app->sound.played.isEmpty());
    }

    // Each window's client area, as designed (the timer's as it opens; it
    // can be resized).
    void windowSizes_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QSize>("size");
        QTest::newRow("launcher") << int(WindowId::Menu) << QSize(377, 244);
        QTest::newRow("About") << int(WindowId::About) << QSize(436, 313);
        QTest::newRow("grader") << int(WindowId::Make) << QSize(630, 561);
        QTest::newRow("letter grade scale") << int(WindowId::LetterGrade) << QSize(246, 526);
        QTest::newRow("grade card") << int(WindowId::Card) << QSize(539, 555);
        QTest::newRow("timer") << int(WindowId::Timer) << QSize(557, 359);
        QTest::newRow("buzzer chooser") << int(WindowId::Sound) << QSize(258, 237);
    }
    void windowSizes()
    {
        QFETCH(int, window);
        QFETCH(QSize, size);
        app->ctx->windows.show(WindowId(window));
        QWidget *w = app->ctx->windows.touch(WindowId(window));
        // The grader's menu bar stands above its client area.
        QWidget *client = window == int(WindowId::Make) ? static_cast<frmMake *>(w)->centralWidget() : w;
        QCOMPARE(client->size(), size);
    }

    // The first buzzer chooser stands for the one start-up has always made
    // hidden in the timer's colour; one made after a chooser closed takes
    // the colour last shared, the grader's after its settings were read
    // back, until the timer's window, made afresh, shares its own. The
    // first timer window made shares nothing: start-up did.
    void chooserColourAsEver()
    {
        const qint32 timer = RgbValue(0, 128, 0), grader = 16711680;
        const auto chooserColour = [this] {
            app->ctx->windows.show(WindowId::Sound);
            auto &chooser = app->ctx->windows.get<frmSound>();
            const qint32 colour = BackgroundOf(&chooser);
            chooser.close();
            return colour;
        };
        app->ctx->windows.show(WindowId::Make);
        app->ctx->windows.get<frmMake>().findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        QCOMPARE(app->ctx->SharedBackColor, grader);
        QTest::mouseClick(menu->cmdTimer, Qt::LeftButton);
        QCOMPARE(app->ctx->SharedBackColor, grader);
        QCOMPARE(chooserColour(), timer);
        QCOMPARE(chooserColour(), grader);
        app->ctx->windows.get<TeachingTimer>().close();
        QTest::mouseClick(menu->cmdTimer, Qt::LeftButton);
        QCOMPARE(chooserColour(), timer);
    }

    // The grader window made for the first time shares nothing either; made
    // afresh after a close, it shares its colour.
    void graderWindowSharesItsColourWhenMadeAfresh()
    {
        const qint32 timer = RgbValue(0, 128, 0), grader = 16711680;
        QTest::mouseClick(menu->cmdMarkwell, Qt::LeftButton);
        QCOMPARE(app->ctx->SharedBackColor, timer);
        app->ctx->windows.get<frmMake>().close();
        QTest::mouseClick(menu->cmdMarkwell, Qt::LeftButton);
        QCOMPARE(app->ctx->SharedBackColor, grader);
    }

    // The colours the files hold are the colours on screen, one widget of
    // each window looked at through its palette.
    void everyWindowShowsItsColour()
    {
        TestApp fresh;
        TimerSettings timer;
        timer.BackColor = RgbValue(0, 128, 0);
        fresh.write(QStringLiteral("Settings/Settings.txt"), WriteTimerSettings(timer));
        fresh.write(QStringLiteral("MarkwellSettings/Settings.txt"),
                    WriteGradeSettings({RgbValue(250, 200, 10), DefaultScale()}));
        fresh.start();
        WindowRegistry &windows = fresh.ctx->windows;
        const QColor green(0, 128, 0), yellow(250, 200, 10);
        const auto shown = [](QWidget *w) { return w->palette().color(w->backgroundRole()); };
        QCOMPARE(shown(windows.get<frmMenu>().Picture1[0]), green);
        QCOMPARE(shown(windows.get<TeachingTimer>().OptSec), green);
        QCOMPARE(shown(windows.get<frmSound>().OptDrop), green);
        QCOMPARE(shown(windows.get<frmMake>().lblTotalNum), yellow);
        QCOMPARE(shown(&windows.get<frmCard>()), yellow);
        QCOMPARE(shown(windows.get<frmAbout>().Label3), yellow);
        QCOMPARE(shown(windows.get<frmLetterGrade>().lblEqual[7]), yellow);
    }

    // Installed: the data under share/quillbox beside bin/, the settings in
    // the teacher's own folder, created from the shipped ones at the first
    // save; a failed save names the real path.
    void installedProgramKeepsSettingsInTheTeachersFolder()
    {
        TestApp installed;
        const QString root = installed.folder.path();
        QDir().mkpath(root + QStringLiteral("/usr/bin"));
        QDir().mkpath(root + QStringLiteral("/usr/share/quillbox"));
        for (const char *data : {"MarkwellSettings", "Settings", "sounds", "Help"})
            QVERIFY(QDir().rename(root + QLatin1Char('/') + QLatin1String(data),
                                  root + QStringLiteral("/usr/share/quillbox/") + QLatin1String(data)));
        const QString home = root + QStringLiteral("/home/quillbox");
        installed.useFolder(ProgramFolder::Find(root + QStringLiteral("/usr/bin"), home));
        const QByteArray shipped = installed.read(QStringLiteral("usr/share/quillbox/MarkwellSettings/Settings.txt"));
        installed.start();
        QVERIFY(installed.messages.shown.empty());
        QCOMPARE(installed.ctx->grader.backColor, RgbValue(0, 0, 255)); // the shipped settings were read

        auto &launcher = installed.ctx->windows.get<frmMenu>();
        ToolbarButton(launcher.Toolbar1, QStringLiteral("Help"))->trigger();
        QCOMPARE(installed.desktop.help, QStringList{root + QStringLiteral("/usr/share/quillbox/Help/Quillbox.html")});
        QVERIFY(QFile::exists(installed.ctx->platform.folder.file(QStringLiteral("\\sounds\\Click.wav"))));

        installed.ctx->windows.show(WindowId::Make);
        installed.colors.answers.push_back(RgbValue(0, 160, 80));
        auto &grader = installed.ctx->windows.get<frmMake>();
        ToolbarButton(grader.Toolbar1, QStringLiteral("Options"))->trigger();
        ToolbarButton(grader.Toolbar1, QStringLiteral("Exit"))->trigger();
        QCOMPARE(
            ReadGradeSettings(installed.read(QStringLiteral("home/quillbox/MarkwellSettings/Settings.txt")))->backColor,
            RgbValue(0, 160, 80));
        QCOMPARE(installed.read(QStringLiteral("usr/share/quillbox/MarkwellSettings/Settings.txt")), shipped);

        installed.ctx->windows.show(WindowId::Timer);
        {
            ReadOnlyFolder readOnly(home);
            if (!readOnly.holds())
                QSKIP("the folder cannot be made read-only here");
            installed.ctx->windows.get<TeachingTimer>().close();
        }
        QCOMPARE(installed.messages.shown.size(), size_t(1));
        QVERIFY2(installed.messages.shown[0].text.contains(
                     QDir::toNativeSeparators(home + QStringLiteral("/Settings/Settings.txt"))),
                 qPrintable(installed.messages.shown[0].text));
    }

    // Whatever face stands in for a design face, no caption is clipped.
    void everyCaptionFitsItsButton()
    {
        for (WindowId id : {WindowId::Menu, WindowId::About, WindowId::Make, WindowId::LetterGrade, WindowId::Card,
                            WindowId::Timer, WindowId::Sound}) {
            app->ctx->windows.show(id);
            for (QPushButton *b : app->ctx->windows.touch(id)->findChildren<QPushButton *>()) {
                if (dynamic_cast<WrappingButton *>(b))
                    continue;
                QStyleOptionButton option;
                option.initFrom(b);
                const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= room.width(), qPrintable(b->text()));
            }
        }
    }

    void toolButtonsClickAndShowOneWindow_data()
    {
        QTest::addColumn<bool>("timer");
        QTest::newRow("grader") << false;
        QTest::newRow("timer") << true;
    }
    void toolButtonsClickAndShowOneWindow()
    {
        QFETCH(bool, timer);
        QPushButton *button = timer ? menu->cmdTimer : menu->cmdMarkwell;
        QWidget *tool = app->ctx->windows.touch(timer ? WindowId::Timer : WindowId::Make);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(app->sound.played, QStringList{"Click.wav"});
        QVERIFY(tool->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(app->ctx->windows.touch(timer ? WindowId::Timer : WindowId::Make), tool);
        QCOMPARE(visibleWindows().size(), 2);
    }

    void bothToolsOpenAtOnce()
    {
        QTest::mouseClick(menu->cmdMarkwell, Qt::LeftButton);
        QTest::mouseClick(menu->cmdTimer, Qt::LeftButton);
        QCOMPARE(visibleWindows().size(), 3);
        app->ctx->windows.touch(WindowId::Make)->close();
        app->ctx->windows.touch(WindowId::Timer)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(visibleWindows(), QList<QWidget *>{menu});
    }

    void toolbarKeys()
    {
        ToolbarButton(menu->Toolbar1, QStringLiteral("Help"))->trigger();
        QCOMPARE(app->desktop.help, QStringList{app->file(QStringLiteral("Help/Quillbox.html"))});
        ToolbarButton(menu->Toolbar1, QStringLiteral("Website"))->trigger();
        QCOMPARE(app->desktop.help.last(), app->file(QStringLiteral("Help/Quillbox.html#about")));
        QVERIFY(!ToolbarButton(menu->Toolbar1, QStringLiteral("Timer")));
        QVERIFY(app->sound.played.isEmpty());
        const QStringList captions{"Help", "Website", "Exit"};
        for (const QString &key : captions)
            QCOMPARE(ToolbarButton(menu->Toolbar1, key)->text(), key);
    }

    // Exit ends the program at once, without any window's closing steps,
    // but what the teacher set is written first: a buzzer confirmed in the
    // chooser, a unit chosen in the open timer, the grader's colour.
    void exitSavesWhatWasSet()
    {
        QTest::mouseClick(menu->cmdTimer, Qt::LeftButton);
        auto &timer = app->ctx->windows.get<TeachingTimer>();
        timer.OptSec->setChecked(true);
        app->ctx->windows.show(WindowId::Sound);
        auto &chooser = app->ctx->windows.get<frmSound>();
        chooser.OptDrop->setChecked(true);
        QTest::mouseClick(chooser.cmdExit, Qt::LeftButton);
        app->ctx->grader.backColor = RgbValue(0, 160, 80);
        const QByteArray warning = app->read(QStringLiteral("Settings/Warning.txt"));
        QTimer::singleShot(0, menu, [this] { ToolbarButton(menu->Toolbar1, QStringLiteral("Exit"))->trigger(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(timer.isVisible());
        const auto saved = ReadTimerSettings(app->read(QStringLiteral("Settings/Settings.txt")));
        QVERIFY(saved && IsSet(saved->Drop) && !IsSet(saved->Warning) && IsSet(saved->Seconds));
        QCOMPARE(ReadGradeSettings(app->read(QStringLiteral("MarkwellSettings/Settings.txt")))->backColor,
                 RgbValue(0, 160, 80));
        QCOMPARE(app->read(QStringLiteral("Settings/Warning.txt")), warning); // never set: still no file
        QVERIFY(app->messages.shown.empty());
    }

    // When a file cannot be written, Exit says so and Quillbox stays open
    // with everything as it was; once the file can be written, Exit ends.
    void exitStaysOpenWhenASaveFails()
    {
        app->ctx->grader.scale[0].LetterGrade = QStringLiteral("Top");
        QTimer safetyNet;
        connect(&safetyNet, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        {
            ReadOnlyFolder readOnly(app->file(QStringLiteral("MarkwellSettings")));
            if (!readOnly.holds())
                QSKIP("the folder cannot be made read-only here");
            QTimer::singleShot(0, menu, [this] { ToolbarButton(menu->Toolbar1, QStringLiteral("Exit"))->trigger(); });
            safetyNet.start(1000);
            QCOMPARE(QCoreApplication::exec(), 1); // still running when the safety net ended it
        }
        QCOMPARE(app->messages.shown.size(), size_t(1));
        QVERIFY(app->messages.shown[0].text.contains(
            QDir::toNativeSeparators(app->file(QStringLiteral("MarkwellSettings/Settings.txt")))));
        QVERIFY(app->messages.shown[0].text.contains(QLatin1String("what is on screen is kept")));
        QCOMPARE(app->messages.shown[0].owner, menu);
        QCOMPARE(app->ctx->grader.scale[0].LetterGrade, QStringLiteral("Top"));
        QTimer::singleShot(0, menu, [this] { ToolbarButton(menu->Toolbar1, QStringLiteral("Exit"))->trigger(); });
        safetyNet.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(ReadGradeSettings(app->read(QStringLiteral("MarkwellSettings/Settings.txt")))->scale[0].LetterGrade,
                 QStringLiteral("Top"));
    }

    void closingTheLastVisibleWindowEndsTheProgram()
    {
        // Hidden windows (here a chooser and a card made for their options
        // and for printing) do not keep the program alive.
        app->ctx->windows.touch(WindowId::Sound);
        app->ctx->windows.touch(WindowId::Card);
        QTimer::singleShot(0, menu, [this] { menu->close(); });
        QTimer safetyNet;
        connect(&safetyNet, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        safetyNet.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void closedWindowComesBackFresh()
    {
        QTest::mouseClick(menu->cmdMarkwell, Qt::LeftButton);
        auto *make = &app->ctx->windows.get<frmMake>();
        typeAndEnter(make->txtTotalNum, QStringLiteral("8"));
        make->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!app->ctx->windows.exists(WindowId::Make));
        QTest::mouseClick(menu->cmdMarkwell, Qt::LeftButton);
        make = &app->ctx->windows.get<frmMake>();
        QVERIFY(make->isVisible());
        QCOMPARE(make->txtTotalNum->text(), QString());
        QCOMPARE(rowCount(make->ListView1), 0);
        // The card kept its rows: it was not closed.
        QCOMPARE(rowCount(app->ctx->windows.get<frmCard>().ListView1), 8);
    }
};

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
