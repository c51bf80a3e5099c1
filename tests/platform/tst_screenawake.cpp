// Keeping the screen awake, on a private session bus (the test runs under
// dbus-run-session) with a stand-in screen saver of its own that records
// every call: each Inhibit is matched by one UnInhibit whichever way the
// countdown stops, a screen saver that never answers does not hold up the
// program's end, one that restarts is asked again and never sent another's
// cookie, and a desktop without the service is no error.
#include "gui.h"
#include "recorders.h"
#include "screenawake.h"
#include "TeachingTimer.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>

namespace {

// The desktop's screen saver as far as Quillbox sees it. It answers on a
// connection and a thread of its own, so that a call that waits for it
// (as at the program's end) is answered; or, made silent, never answers.
// Its cookies count from a number of its own, so that one service's cookie
// is told from another's.
class StandInScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    StandInScreenSaver(uint firstCookie, bool silent) : m_last(firstCookie - 1), m_silent(silent) { }
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &reason)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << QStringLiteral("Inhibit %1 (%2): %3").arg(++m_last).arg(application, reason);
        if (m_silent)
            setDelayedReply(true); // and never replies
        return m_last;
    }
    void UnInhibit(uint cookie)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << QStringLiteral("UnInhibit %1").arg(cookie);
    }

private:
    mutable QMutex m_mutex;
    QStringList m_calls;
    uint m_last;
    bool m_silent;
};

class StandInService {
public:
    explicit StandInService(uint firstCookie = 1, bool silent = false,
                            QString name = QStringLiteral("stand-in screen saver"))
        : m_saver(firstCookie, silent), m_name(std::move(name))
    {
        m_saver.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_saver,
            [this] {
                QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_name);
                bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &m_saver,
                                   QDBusConnection::ExportAllSlots);
                m_registered = bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
            },
            Qt::BlockingQueuedConnection);
    }
    ~StandInService()
    {
        QMetaObject::invokeMethod(
            &m_saver, [this] { QDBusConnection::disconnectFromBus(m_name); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool registered() const { return m_registered; }
    QStringList calls() const { return m_saver.calls(); }

private:
    QThread m_thread;
    StandInScreenSaver m_saver;
    QString m_name;
    bool m_registered = false;
};

const QString kInhibit = QStringLiteral("Inhibit 1 (Quillbox): A countdown is running");
const QString kUnInhibit = QStringLiteral("UnInhibit 1");

} // namespace

class TestScreenAwake : public QObject {
    Q_OBJECT

    void startCountdown(TestApp &app)
    {
        app.start();
        app.ctx->windows.show(WindowId::Timer);
        auto &timer = app.ctx->windows.get<TeachingTimer>();
        timer.OptSec->setChecked(true);
        typeAndEnter(timer.txtMin, QStringLiteral("30"));
        QVERIFY(timer.tmrSec->isActive());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus: run under dbus-run-session");
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void everyHoldIsReleased_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Stop") << "Stop";
        QTest::newRow("the end") << "end";
        QTest::newRow("Clear") << "Clear";
        QTest::newRow("the window closes") << "close";
        QTest::newRow("the program ends") << "program ends";
    }
    void everyHoldIsReleased()
    {
        QFETCH(QString, how);
        StandInService service;
        QVERIFY(service.registered());
        auto awake = std::make_unique<DesktopScreenAwake>();
        auto app = std::make_unique<TestApp>();
        app->ctx->platform.screenAwake = awake.get();
        startCountdown(*app);
        QTRY_COMPARE(service.calls(), QStringList{kInhibit});

        auto &timer = app->ctx->windows.get<TeachingTimer>();
        if (how == QLatin1String("Stop"))
            timer.cmdStop->click();
        else if (how == QLatin1String("Clear"))
            timer.cmdClear->click();
        else if (how == QLatin1String("close"))
            timer.close();
        else if (how == QLatin1String("end")) {
            for (int i = 0; i < 30; ++i)
                timer.countdown().Tick();
            QCOMPARE(app->messages.texts(), QStringList{"Your Time Is Up!"});
        } else { // as main ends: the windows go, then the desktop seams
            app.reset();
            awake.reset();
        }
        QTRY_COMPARE(service.calls(), (QStringList{kInhibit, kUnInhibit}));
        if (app) { // started again (in a window opened afresh after a close), held again, released again
            app->ctx->windows.show(WindowId::Timer);
            auto &again = app->ctx->windows.get<TeachingTimer>();
            typeAndEnter(again.txtMin, QStringLiteral("5"));
            QVERIFY(again.tmrSec->isActive());
            awake.reset(); // as the program ends
            app->ctx->platform.screenAwake = nullptr;
            QTRY_COMPARE(service.calls().size(), 4);
            QVERIFY(service.calls().at(2).startsWith(QLatin1String("Inhibit 2")));
            QCOMPARE(service.calls().at(3), QStringLiteral("UnInhibit 2"));
        }
    }

    // Released before the desktop answered the hold: it is released when
    // the answer comes.
    void releasedWhileAsking()
    {
        StandInService service;
        DesktopScreenAwake awake;
        awake.hold(QStringLiteral("a test"));
        awake.release();
        awake.hold(QStringLiteral("a test"));
        awake.release();
        QTRY_COMPARE(service.calls(), (QStringList{"Inhibit 1 (Quillbox): a test", "UnInhibit 1"}));
        QTest::qWait(100);
        QCOMPARE(service.calls().size(), 2);
    }

    // A screen saver that never answers holds up the program's end by a
    // second at most, not the bus's own 25 s.
    void anUnansweredHoldDoesNotHoldUpTheEnd()
    {
        StandInService service(1, true);
        auto awake = std::make_unique<DesktopScreenAwake>();
        awake->hold(QStringLiteral("a test"));
        QTRY_COMPARE(service.calls(), QStringList{"Inhibit 1 (Quillbox): a test"});
        QElapsedTimer end;
        end.start();
        awake.reset();
        QVERIFY2(end.elapsed() < 3000, qPrintable(QString::number(end.elapsed())));
    }

    // The screen saver restarts during a countdown: the new one is asked
    // for a hold, and is never sent the old one's cookie.
    void aRestartedScreenSaverIsAskedAgain()
    {
        auto first = std::make_unique<StandInService>(1);
        DesktopScreenAwake awake;
        TestApp app;
        app.ctx->platform.screenAwake = &awake;
        startCountdown(app);
        QTRY_COMPARE(first->calls(), QStringList{kInhibit});
        first.reset(); // gone, as when it crashes
        StandInService second(100, false, QStringLiteral("second stand-in"));
        QVERIFY(second.registered());
        const QString again = QStringLiteral("Inhibit 100 (Quillbox): A countdown is running");
        QTRY_COMPARE(second.calls(), QStringList{again});
        app.ctx->windows.get<TeachingTimer>().cmdStop->click();
        QTRY_COMPARE(second.calls(), (QStringList{again, "UnInhibit 100"}));
        QTest::qWait(100);
        QCOMPARE(second.calls().size(), 2);
    }

    void noScreenSaverIsNoError()
    {
        DesktopScreenAwake awake;
        TestApp app;
        app.ctx->platform.screenAwake = &awake;
        startCountdown(app);
        app.ctx->windows.get<TeachingTimer>().cmdStop->click();
        QTest::qWait(100);
        QVERIFY(app.messages.shown.empty());
    }
};

QTEST_MAIN(TestScreenAwake)
#include "tst_screenawake.moc"
