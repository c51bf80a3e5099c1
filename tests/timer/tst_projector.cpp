// Projector mode through the real timer window (offscreen): the keys and
// the double-click that enter and leave it, the time it shows on every
// tick, Space for Start and Stop, a minute more or less, the end written
// above a real message box, the warning colour with its own small file,
// overtime, and the ring or bar of the time left at two moments.
#include "colors.h"
#include "digitsmenu.h"
#include "gui.h"
#include "projectorview.h"
#include "qtplatform.h"
#include "recorders.h"
#include "TeachingTimer.h"
#include "translations.h"
#include "warningdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

// Each test gets a fresh TestApp with the timer window shown from init, and cleanup destroys it,
// so no setting, message or sound carries over from one test to the next.
class TestProjector : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // Points into the current TestApp's windows, so it is valid only until cleanup resets app.
    TeachingTimer *w = nullptr;

    // Null until projector mode has been entered once.
    ProjectorView *projector() const { return w->projector(); }
    // Whether the projected text is drawn in a colour.
    static bool inks(ProjectorView *view, const QColor &color)
    {
        // Only every second pixel in each direction inside the text rectangle is checked, and only
        // an exact match counts, so antialiased edges never count as ink.
        const QImage shot = view->grab().toImage();
        const QRect text = view->textRect().toRect();
        for (int y = text.top(); y <= text.bottom(); y += 2)
            for (int x = text.left(); x <= text.right(); x += 2)
                if (shot.pixelColor(x, y) == color)
                    return true;
        return false;
    }
    // Whether a colour shows in the view at a point, or anywhere straight
    // below one on the white panel (inside the band round it).
    static QColor at(ProjectorView *view, QPoint p) { return view->grab().toImage().pixelColor(p); }
    static bool below(ProjectorView *view, QPoint from, const QColor &color)
    {
        const QImage shot = view->grab().toImage();
        // The scan stops short of the bottom by 4 % of the smaller side: on a 1920 by 1080 view,
        // 0.04 * 1080 = 43.2 truncates to 43, so rows up to 1036 are checked.
        const int panelEnd = shot.height() - int(0.04 * qMin(shot.width(), shot.height()));
        for (int y = from.y(); y < panelEnd; ++y)
            if (shot.pixelColor(from.x(), y) == color)
                return true;
        return false;
    }
    // Checks for null first, so it is false before projector mode was ever entered.
    bool projecting() const { return projector() && projector()->isVisible(); }
    // Seconds is chosen before the amount is typed so Set reads it as seconds; Set only loads the
    // time, and the timer stays stopped until Start.
    void setSeconds(const char *amount)
    {
        w->OptSec->setChecked(true);
        w->txtMin->setText(QLatin1String(amount));
        w->cmdSet->click();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Static, so the directory lives for the whole run; pointing XDG_CONFIG_HOME at it keeps
        // configuration written during the tests out of the user's own folder.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // English, as the program loads it (plural forms included).
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Loaded from the built data folder, so the spin box's singular and plural texts below
        // come from the program's own translations.
        InstallTranslations(*qApp, ProgramFolder(QStringLiteral(QUILLBOX_BUILT_DATA)), QLocale());
    }
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        app->ctx->windows.show(WindowId::Timer);
        w = &app->ctx->windows.get<TeachingTimer>();
        // Keys such as F11 are sent to the window, so the test waits until it is the active window
        // before any test starts.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup() { app.reset(); }

    void entersAndLeaves_data()
    {
        QTest::addColumn<QString>("enter");
        QTest::addColumn<QString>("leave");
        QTest::newRow("F11, Esc") << "F11"
                                  << "Esc";
        QTest::newRow("F11, F11") << "F11"
                                  << "F11";
        QTest::newRow("double-click on the minutes, double-click") << "minutes"
                                                                   << "double-click";
        QTest::newRow("double-click on the seconds, Esc") << "seconds"
                                                          << "Esc";
    }
    void entersAndLeaves()
    {
        QFETCH(QString, enter);
        QFETCH(QString, leave);
        // Kept to show that leaving projector mode puts the window back exactly where it was and
        // at the same size.
        const QRect before = w->geometry();
        if (enter == QLatin1String("F11"))
            QTest::keyClick(w, Qt::Key_F11);
        else
            QTest::mouseDClick(enter == QLatin1String("minutes") ? w->lblMin : w->lblSec, Qt::LeftButton);
        QVERIFY(projecting());
        QVERIFY(projector()->windowState() & Qt::WindowFullScreen);
        // Full screen on the screen that holds the timer window.
        QCOMPARE(projector()->geometry(), w->screen()->geometry());
        // Nothing is set yet, so the view shows zero time.
        QCOMPARE(projector()->text(), QStringLiteral("00:00"));
        // As large as the screen allows.
        QVERIFY(projector()->textRect().width() >= 0.8 * projector()->width());
        // The enlarged text must still fit inside the view, not be clipped at its edges.
        QVERIFY(projector()->rect().contains(projector()->textRect().toRect()));

        if (leave == QLatin1String("Esc"))
            QTest::keyClick(projector(), Qt::Key_Escape);
        else if (leave == QLatin1String("F11"))
            QTest::keyClick(projector(), Qt::Key_F11);
        else
            QTest::mouseDClick(projector(), Qt::LeftButton);
        QVERIFY(!projecting());
        QVERIFY(w->isVisible());
        QCOMPARE(w->geometry(), before);
        // Entering and leaving shows no message.
        QVERIFY(app->messages.shown.empty());
    }

    void followsEveryTickToTheEnd()
    {
        setSeconds("3");
        QTest::keyClick(w, Qt::Key_F11);
        QCOMPARE(projector()->text(), QStringLiteral("00:03"));
        QTest::keyClick(projector(), Qt::Key_Space); // Start
        QVERIFY(w->tmrSec->isActive());
        QStringList seen;
        QString atTheEnd;
        // Runs while the end message is up, so the text captured here is the one projected behind
        // the box; the box must belong to the projector so it appears over the full-screen view.
        app->messages.whileShown = [&](const ShownMessage &m) {
            atTheEnd = projector()->text();
            QCOMPARE(m.owner, static_cast<QWidget *>(projector())); // the box over the projected screen
        };
        for (int i = 0; i < 3; ++i) {
            // Ticks are driven by hand instead of waiting on the real timer: three ticks from
            // 00:03 reach 00:00 and raise the end message.
            w->countdown().Tick();
            seen << projector()->text();
        }
        QCOMPARE(seen, (QStringList{"00:02", "00:01", "00:00"}));
        QCOMPARE(atTheEnd, QStringLiteral("Your Time Is Up!"));
        QCOMPARE(app->messages.texts(), QStringList{"Your Time Is Up!"});
        // The end text after the message still fills at least 80 % of the width.
        QVERIFY(projector()->textRect().width() >= 0.8 * projector()->width());
        QVERIFY(projecting()); // 00:00 until the teacher leaves
    }

    void spacePressesStartOrStop()
    {
        QTest::keyClick(w, Qt::Key_F11);
        // Space with no time set gives the same message Start gives, owned by the projector view.
        QTest::keyClick(projector(), Qt::Key_Space);
        QCOMPARE(app->messages.texts(), QStringList{"Please set the timer first"});
        QCOMPARE(app->messages.shown.front().owner, static_cast<QWidget *>(projector()));
        // A time set while projecting shows in the view at once, and Space then starts it.
        setSeconds("30");
        QTest::keyClick(projector(), Qt::Key_Space);
        QVERIFY(w->tmrSec->isActive());
        // The same key again stops the timer.
        QTest::keyClick(projector(), Qt::Key_Space);
        QVERIFY(!w->tmrSec->isActive());
    }

    void minuteKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("+") << int(Qt::Key_Plus) << "06:00";
        QTest::newRow("Up") << int(Qt::Key_Up) << "06:00";
        QTest::newRow("-") << int(Qt::Key_Minus) << "04:00";
        QTest::newRow("Down") << int(Qt::Key_Down) << "04:00";
    }
    void minuteKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, shown);
        // With no unit chosen the entry is read as minutes, so 5 shows as 05:00 and one key press
        // moves it by a minute either way.
        w->txtMin->setText(QStringLiteral("5"));
        w->cmdSet->click();
        QTest::keyClick(w, Qt::Key_F11);
        QTest::keyClick(projector(), Qt::Key(key));
        QCOMPARE(projector()->text(), shown);
        // Each key plays the same sound as the menu's minute entries.
        QCOMPARE(app->sound.played.last(), QStringLiteral("Blip.wav"));
    }

    // A real box in the middle of the screen: the end is written above it.
    void endWrittenAboveTheBox()
    {
        // Real message boxes instead of the recorder, so the box has a real position on screen to
        // compare with the projected text.
        QtMessageBoxes real;
        TestApp live(nullptr, &real);
        live.start();
        live.ctx->windows.show(WindowId::Timer);
        auto &timer = live.ctx->windows.get<TeachingTimer>();
        timer.OptSec->setChecked(true);
        timer.txtMin->setText(QStringLiteral("1"));
        timer.cmdSet->click();
        timer.EnterProjectorMode();
        ProjectorView *view = timer.projector();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QRect box;
        QString written;
        QRectF where;
        // The box is modal and blocks inside its own event loop, so a timer polling every 20 ms
        // reads the box's frame and the projected text from inside that loop, then accepts the
        // box; without the accept the test would never return.
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!shown || !shown->isVisible())
                return;
            // The box's frame is turned into the view's coordinates so it can be compared with
            // textRect.
            box = QRect(view->mapFromGlobal(shown->frameGeometry().topLeft()), shown->frameGeometry().size());
            written = view->text();
            where = view->textRect();
            shown->accept();
        });
        watcher.start(20);
        timer.cmdStart->click();
        // One tick from a one-second time reaches the end and opens the box; Tick returns only
        // after the watcher has accepted it.
        timer.countdown().Tick();
        QCOMPARE(written, QStringLiteral("Your Time Is Up!"));
        QVERIFY(view->rect().contains(box));
        // On failure the message lists both rectangles so the overlap can be seen.
        QVERIFY2(!where.toRect().intersects(box),
                 qPrintable(QStringLiteral("text %1,%2 %3x%4, box %5,%6 %7x%8")
                                .arg(where.x())
                                .arg(where.y())
                                .arg(where.width())
                                .arg(where.height())
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));
        // The end text may shrink to clear the box, but keeps at least 60 % of the view's width.
        QVERIFY(where.width() >= 0.6 * view->width()); // still large
        // Once the box is closed the view goes back to zero time.
        QCOMPARE(view->text(), QStringLiteral("00:00"));
    }

    // Overtime projected: "+mm:ss" in the warning colour.
    void overtimeProjected()
    {
        // Overtime is switched on before the time is set, so the end leads into counting up
        // instead of stopping.
        w->menu->actOvertime->trigger();
        setSeconds("1");
        w->EnterProjectorMode();
        w->cmdStart->click();
        // One tick from one second is the end: the view now counts up from +00:00.
        w->countdown().Tick();
        QCOMPARE(projector()->text(), QStringLiteral("+00:00"));
        QVERIFY(inks(projector(), ToQColor(app->ctx->warning.color)));
        QVERIFY(projector()->textRect().width() >= 0.8 * projector()->width());
        QTest::keyClick(projector(), Qt::Key_Space); // Stop
        // Stop ends overtime: the view shows zero time again and the warning colour is gone.
        QCOMPARE(projector()->text(), QStringLiteral("00:00"));
        QVERIFY(!inks(projector(), ToQColor(app->ctx->warning.color)));
    }

    // The time left at a glance, full at Start and half gone half-way; the
    // digits keep at least 80 % of the screen's width.
    void glanceAtTwoMoments_data()
    {
        QTest::addColumn<QString>("glance");
        QTest::newRow("ring") << "Ring";
        QTest::newRow("bar") << "Bar";
    }
    void glanceAtTwoMoments()
    {
        QFETCH(QString, glance);
        (glance == QLatin1String("Ring") ? w->menu->actGlanceRing : w->menu->actGlanceBar)->trigger();
        setSeconds("4");
        w->EnterProjectorMode();
        ProjectorView *view = projector();
        QVERIFY(view->textRect().width() >= 0.8 * view->width());
        const QColor timer = ToQColor(BackgroundOf(w)); // the band's colour
        // Each channel is (c + 3 * 255) / 4, a quarter of the band's colour and three quarters
        // white: a channel of 200 becomes (200 + 765) / 4 = 241.
        const QColor spent((timer.red() + 765) / 4, (timer.green() + 765) / 4, (timer.blue() + 765) / 4);
        // Ring: the middle of the right and left edges. Bar: a quarter and
        // three quarters across the digits, anywhere below them.
        const QRect text = view->textRect().toRect();
        // Early points are the first to turn to the spent colour as time passes, late points the
        // last; halfway through, only the early ones have changed.
        const QPoint early = glance == QLatin1String("Ring")
            ? QPoint(view->width() - 3, view->height() / 2)
            : QPoint(text.left() + 3 * text.width() / 4, text.bottom() + 2);
        const QPoint late = glance == QLatin1String("Ring") ? QPoint(2, view->height() / 2)
                                                            : QPoint(text.left() + text.width() / 4, text.bottom() + 2);
        // The ring is checked at one pixel; the bar is looked for anywhere below the point, since
        // the test does not fix how far below the digits it is drawn.
        const auto shows = [&](QPoint p, const QColor &c) {
            return glance == QLatin1String("Ring") ? at(view, p) == c : below(view, p, c);
        };
        w->cmdStart->click();
        QVERIFY(shows(early, timer));
        QVERIFY(shows(late, timer));
        // Two of the four seconds gone: the glance should be half spent.
        w->countdown().Tick();
        w->countdown().Tick();
        QCOMPARE(view->text(), QStringLiteral("00:02"));
        QVERIFY(!shows(early, timer));
        QVERIFY(shows(early, spent));
        QVERIFY(shows(late, timer));
    }

    void warningColourForTheLastSeconds()
    {
        // Kept to show that choosing the warning writes only its own file and leaves the timer's
        // settings untouched.
        const QByteArray timerFile = app->read(QStringLiteral("Settings/Settings.txt"));
        QVERIFY(!QFile::exists(app->file(QStringLiteral("Settings/Warning.txt"))));
        const QColor usual = w->lblSec->palette().color(QPalette::WindowText);
        // The colour picker recorder will answer the next colour request with this orange.
        app->colors.answers.push_back(RgbValue(255, 128, 0));
        // A zero-time single shot runs once the modal dialog opened by ChooseWarning is spinning
        // its own event loop; the lambda fills the dialog in and accepts it, so ChooseWarning
        // returns.
        QTimer::singleShot(0, this, [] {
            auto *dialog = qobject_cast<WarningDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->chkWarning->setChecked(true);
            dialog->spnSeconds->setValue(1);
            // The seconds box follows English plural forms from the loaded translations.
            QCOMPARE(dialog->spnSeconds->text(), QStringLiteral("1 second"));
            dialog->spnSeconds->setValue(2);
            QCOMPARE(dialog->spnSeconds->text(), QStringLiteral("2 seconds"));
            dialog->cmdColor->click();
            dialog->accept();
        });
        w->ChooseWarning();
        // One line each for the switch, the seconds and the colour; the colour is one number with
        // red in the low byte: 255 + 128 * 256 = 33023.
        QCOMPARE(app->read(QStringLiteral("Settings/Warning.txt")), QByteArray("True\r\n 2 \r\n 33023 \r\n"));
        QCOMPARE(app->read(QStringLiteral("Settings/Settings.txt")), timerFile);

        setSeconds("3");
        w->EnterProjectorMode();
        w->cmdStart->click();
        // Three seconds left with a two-second warning: still the usual colour at Start.
        QCOMPARE(w->lblSec->palette().color(QPalette::WindowText), usual);
        w->countdown().Tick();
        const QColor orange(255, 128, 0);
        // After one tick two seconds are left, inside the warning, so both the label and the
        // projected text turn orange.
        QCOMPARE(w->lblSec->palette().color(QPalette::WindowText), orange);
        QVERIFY(inks(projector(), orange));
        w->countdown().Tick();
        // The third tick reaches zero time, which is no longer shown in the warning colour.
        w->countdown().Tick(); // the end: back to the usual colour at 00:00
        QCOMPARE(w->lblSec->palette().color(QPalette::WindowText), usual);
        QVERIFY(!inks(projector(), orange));
    }
};

// QTEST_MAIN builds a QApplication, which the widgets, screens and message boxes here need.
QTEST_MAIN(TestProjector)
#include "tst_projector.moc"
