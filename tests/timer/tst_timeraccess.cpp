// The timer for a keyboard and a screen reader, on the real window: the
// keys table (Space, Up, Down, + and - where they work the countdown, and
// where a button, an option or the entry box keeps them), a click that
// gives the digits the focus, the focus after Start, F1; and what a screen
// reader finds through QAccessible: the time left named once, on the
// digits, in English and Spanish with the right plural forms, and nothing
// else of the digits in the tree.
#include "gui.h"
#include "recorders.h"
#include "TeachingTimer.h"
#include "timedigits.h"
#include "translations.h"

#include <map>
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>

// init gives each test a fresh TestApp with the timer window shown and active, and cleanup tears
// it down and puts the locale and translators back.
class TestTimerAccess : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    // Points into the current app's windows, so it is set again whenever the app is made afresh.
    TeachingTimer *w = nullptr;

    // Reads both digit labels, giving the time as shown, such as 05:00.
    QString display() const { return w->lblMin->text() + QLatin1Char(':') + w->lblSec->text(); }
    // A key as the keyboard gives it: to the control with the focus, or to
    // the window when none has it.
    void press(int key)
    {
        // With no focus widget the key goes to the window itself, which is how the "none" rows
        // reach the countdown.
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(to, Qt::Key(key));
    }
    void focusOn(const QString &control)
    {
        if (control == QLatin1String("none")) {
            if (QWidget *f = w->focusWidget())
                f->clearFocus();
            // No widget anywhere may keep the focus, or the row would test some other control.
            QVERIFY(!QApplication::focusWidget());
            return;
        }
        // The names used in the keys rows; an unknown name makes at() throw.
        const std::map<QString, QWidget *> controls{{QStringLiteral("digits"), w->fraDigits},
                                                    {QStringLiteral("Start"), w->cmdStart},
                                                    {QStringLiteral("Stop"), w->cmdStop},
                                                    {QStringLiteral("Minutes"), w->OptMin},
                                                    {QStringLiteral("Seconds"), w->OptSec}};
        QWidget *to = controls.at(control);
        QVERIFY(to);
        to->setFocus();
        // Confirms the focus really moved, which needs the window to be active, as init ensures.
        QCOMPARE(QApplication::focusWidget(), to);
    }
    static QAccessibleInterface *iface(QObject *o) { return QAccessible::queryAccessibleInterface(o); }
    // Every object a screen reader can reach from the window.
    static void walk(QAccessibleInterface *node, QList<QAccessibleInterface *> &into)
    {
        // The node goes in before its children, depth first; children that give no interface are
        // skipped.
        into << node;
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface *child = node->child(i))
                walk(child, into);
    }

private Q_SLOTS:
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        app->ctx->windows.show(WindowId::Timer);
        w = &app->ctx->windows.get<TeachingTimer>();
        w->activateWindow();
        // Until the window is active, focus changes and key clicks do not reach its controls as a
        // keyboard's would.
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup()
    {
        app.reset();
        // Translators that are children of the application are deleted, which takes them out of
        // it, and the default locale goes back to C, so one row's language does not carry into the
        // next test.
        qDeleteAll(qApp->findChildren<QTranslator *>());
        QLocale::setDefault(QLocale::c());
    }

    // With 05:00 set (and running where the row says), a key with the
    // focus on a control, or on none.
    void keys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("runningAfter");
        // Up on Seconds leaves this false, since the key stays with the options instead of adding
        // a minute.
        QTest::addColumn<bool>("secondsAfter"); // the Seconds option selected
        QTest::newRow("Space on the digits starts")
            << "digits" << int(Qt::Key_Space) << false << "05:00" << true << false;
        QTest::newRow("Space on the digits stops")
            << "digits" << int(Qt::Key_Space) << true << "05:00" << false << false;
        QTest::newRow("Space on no control starts")
            << "none" << int(Qt::Key_Space) << false << "05:00" << true << false;
        QTest::newRow("Space on no control stops") << "none" << int(Qt::Key_Space) << true << "05:00" << false << false;
        QTest::newRow("Space on Stop presses Stop")
            << "Stop" << int(Qt::Key_Space) << true << "05:00" << false << false;
        QTest::newRow("Space on Start presses Start")
            << "Start" << int(Qt::Key_Space) << false << "05:00" << true << false;
        QTest::newRow("Space on Seconds selects it")
            << "Seconds" << int(Qt::Key_Space) << false << "05:00" << false << true;
        // Up on the digits adds a minute: 05:00 becomes 06:00 without starting.
        QTest::newRow("Up on the digits") << "digits" << int(Qt::Key_Up) << false << "06:00" << false << false;
        QTest::newRow("Down on the digits, running")
            << "digits" << int(Qt::Key_Down) << true << "04:00" << true << false;
        // Arrows work the countdown only on the digits, while + and - work it from any control
        // shown here and from none, as the last row shows.
        QTest::newRow("Down on no control") << "none" << int(Qt::Key_Down) << false << "05:00" << false << false;
        QTest::newRow("Up on Seconds stays an option's key")
            << "Seconds" << int(Qt::Key_Up) << false << "05:00" << false << false;
        QTest::newRow("+ on Start") << "Start" << int(Qt::Key_Plus) << false << "06:00" << false << false;
        QTest::newRow("- on Minutes") << "Minutes" << int(Qt::Key_Minus) << false << "04:00" << false << false;
        QTest::newRow("+ on the digits, running") << "digits" << int(Qt::Key_Plus) << true << "06:00" << true << false;
        QTest::newRow("- on no control") << "none" << int(Qt::Key_Minus) << false << "04:00" << false << false;
    }
    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, running);
        QFETCH(QString, shown);
        QFETCH(bool, runningAfter);
        QFETCH(bool, secondsAfter);
        w->txtMin->setText(QStringLiteral("5"));
        // Typing 5 and pressing Set shows 05:00, the starting point of every row.
        w->cmdSet->click();
        if (running)
            w->cmdStart->click();
        focusOn(focus);
        press(key);
        QCOMPARE(display(), shown);
        // The running timer stands for a countdown that goes on.
        QCOMPARE(w->tmrSec->isActive(), runningAfter);
        QCOMPARE(w->OptSec->isChecked(), secondsAfter);
        // No key in any row may bring up a message box.
        QVERIFY(app->messages.shown.empty());
    }

    // Typing in the entry box keeps every key for the text.
    void entryBoxKeepsItsKeys()
    {
        // init leaves the focus in the entry box; this test relies on that.
        QCOMPARE(QApplication::focusWidget(), w->txtMin);
        QTest::keyClicks(w->txtMin, QStringLiteral("+1 -"));
        QCOMPARE(w->txtMin->text(), QStringLiteral("+1 -"));
        // Nothing was set, so the digits stay at zero, and the keys start nothing and play no
        // sound.
        QCOMPARE(display(), QStringLiteral("00:00"));
        QVERIFY(!w->tmrSec->isActive());
        QVERIFY(app->sound.played.isEmpty());
    }

    void clickGivesTheDigitsTheFocus()
    {
        w->txtMin->setText(QStringLiteral("2"));
        w->cmdSet->click();
        QTest::mouseClick(w->lblSec, Qt::LeftButton);
        // A click on a digit label gives the focus to the frame round the digits, not to the
        // label.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->fraDigits));
        press(Qt::Key_Space);
        QVERIFY(w->tmrSec->isActive());
        // The focus stays, so that Space stops again.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->fraDigits));
        press(Qt::Key_Space);
        QVERIFY(!w->tmrSec->isActive());
    }

    void focusAfterStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Enter in the entry box") << "Enter"
                                                << "cmdStop";
        QTest::newRow("the Start button") << "Start"
                                          << "cmdStop";
        // Space on the digits keeps the focus there, while Enter and Start move it to Stop, so
        // that a second press of either key stops.
        QTest::newRow("Space on the digits") << "Space"
                                             << "fraDigits";
    }
    void focusAfterStart()
    {
        QFETCH(QString, how);
        QFETCH(QString, focus);
        if (how == QLatin1String("Enter")) {
            typeAndEnter(w->txtMin, QStringLiteral("5"));
        } else {
            w->txtMin->setText(QStringLiteral("5"));
            w->cmdSet->click();
            if (how == QLatin1String("Start")) {
                QTest::mouseClick(w->cmdStart, Qt::LeftButton);
            } else {
                // Clicking a digit label puts the focus on the digits, as
                // clickGivesTheDigitsTheFocus shows, so that Space reaches them.
                QTest::mouseClick(w->lblMin, Qt::LeftButton);
                press(Qt::Key_Space);
            }
        }
        QVERIFY(w->tmrSec->isActive());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    void f1OpensHelp()
    {
        press(Qt::Key_F1); // from the entry box, which has the focus
        QCOMPARE(app->desktop.help.size(), 1);
        // The help is asked for once, through the recorder, with a path ending in the program's
        // help page.
        QVERIFY(app->desktop.help.first().endsWith(QLatin1String("Quillbox.html")));
    }

    // The time left is the name of the digits as a group, once; the
    // labels and the frame round them are not in the tree.
    void timeLeftIsNamedOnce()
    {
        w->txtMin->setText(QStringLiteral("5"));
        w->cmdSet->click();
        QList<QAccessibleInterface *> tree;
        walk(iface(w), tree);
        QStringList timeNames;
        for (QAccessibleInterface *node : tree) {
            for (QObject *hidden : std::initializer_list<QObject *>{w->lblMin, w->lblTime, w->lblSec, w->Shape1})
                QVERIFY2(node->object() != hidden, qPrintable(hidden->objectName()));
            if (node->text(QAccessible::Name).contains(QLatin1String("Time left")))
                timeNames << node->object()->objectName();
        }
        // Only the digits' frame carries the time left, so a screen reader says it once.
        QCOMPARE(timeNames, QStringList{"fraDigits"});
        QAccessibleInterface *digits = iface(w->fraDigits);
        QCOMPARE(digits->role(), QAccessible::Grouping);
        // With no children the labels are never read out one by one, and being focusable lets the
        // keyboard reach the group.
        QCOMPARE(digits->childCount(), 0);
        QVERIFY(digits->state().focusable);

        // Asked afresh after a tick.
        const QString before = digits->text(QAccessible::Name);
        w->countdown().Tick();
        // The name is worked out each time it is asked for, so a tick changes it from 05:00 to
        // 04:59.
        QVERIFY(digits->text(QAccessible::Name) != before);
    }

    void spokenInEnglishAndSpanish_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("said");
        QTest::newRow("1 minute") << "en_US"
                                  << "1" << true << 0 << "Time left: 1 minute 0 seconds";
        // One minute and one tick leaves 59 seconds, and the minutes are said as 0 minutes.
        QTest::newRow("59 seconds") << "en_US"
                                    << "1" << true << 1 << "Time left: 0 minutes 59 seconds";
        QTest::newRow("1 second") << "en_US"
                                  << "1" << false << 0 << "Time left: 0 minutes 1 second";
        QTest::newRow("2 minutes 1 second") << "en_US"
                                            << "2:01" << true << 0 << "Time left: 2 minutes 1 second";
        QTest::newRow("C locale") << "C"
                                  << "1" << true << 0 << "Time left: 1 minute 0 seconds";
        // One second and one tick reaches zero; with overtime on the name says it is past the end.
        QTest::newRow("past the end") << "en_US"
                                      << "1" << false << 1 << "Past the end: 0 minutes 0 seconds";
        QTest::newRow("1 minuto") << "es_ES"
                                  << "1" << true << 0 << "Tiempo restante: 1 minuto 0 segundos";
        QTest::newRow("1 segundo") << "es_ES"
                                   << "1" << false << 0 << "Tiempo restante: 0 minutos 1 segundo";
        // A Spanish locale of another country gets the same Spanish words as es_ES.
        QTest::newRow("pasado el final") << "es_MX"
                                         << "1" << false << 1 << "Pasado el final: 0 minutos 0 segundos";
    }
    void spokenInEnglishAndSpanish()
    {
        QFETCH(QString, locale);
        QFETCH(QString, entry);
        QFETCH(bool, minutes);
        QFETCH(int, ticks);
        QFETCH(QString, said);
        // As main does: the translations found beside the built program,
        // before any window.
        app.reset();
        QLocale::setDefault(QLocale(locale));
        // The old app is gone first and the new one is made only after the locale and translators
        // are in place, so its windows are built in that language.
        InstallTranslations(*qApp, ProgramFolder(QStringLiteral(QUILLBOX_BUILT_DATA)), QLocale());
        app = std::make_unique<TestApp>();
        app->start();
        // Overtime on lets the countdown run beyond zero, as the past-the-end rows need.
        app->ctx->display.overtime = true;
        app->ctx->windows.show(WindowId::Timer);
        w = &app->ctx->windows.get<TeachingTimer>();
        (minutes ? w->OptMin : w->OptSec)->setChecked(true);
        w->txtMin->setText(entry);
        w->cmdSet->click();
        for (int i = 0; i < ticks; ++i)
            w->countdown().Tick();
        QCOMPARE(iface(w->fraDigits)->text(QAccessible::Name), said);
    }
};

QTEST_MAIN(TestTimerAccess)
#include "tst_timeraccess.moc"
