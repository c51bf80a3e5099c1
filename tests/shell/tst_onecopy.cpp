// One Quillbox at a time, with the real program: a later start hands its
// command line (a class file's path made whole) to the copy that runs,
// which carries it out, and ends with status 0; a copy killed outright does
// not stop the next start; --help and --version never ask the running copy.
#include "frmClass.h"
#include "frmMenu.h"
#include "laterstarts.h"
#include "realprogram.h"
#include "recorders.h"
#include "singleinstance.h"
#include "TeachingTimer.h"
#include "timersettingsformat.h"

#include <csignal>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>

class TestOneCopy : public QObject {
    Q_OBJECT

    static QString program() { return QStringLiteral(QUILLBOX_PROGRAM); }
    static bool endedWith(QProcess &p, int code)
    {
        return (p.state() == QProcess::NotRunning || p.waitForFinished(30000)) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == code;
    }

private Q_SLOTS:
    // This test stands in for the running copy, so that what the later
    // start asked for can be seen on its windows.
    void laterStartIsCarriedOutByTheRunningCopy()
    {
        TestApp app;
        app.start();
        RealQuillbox later(program(), app.folder.path());
        qputenv("XDG_RUNTIME_DIR", later.runtimeFolder().toLocal8Bit());
        SingleInstance running(app.folder.path());
        QCOMPARE(running.begin({QStringLiteral("quillbox")}), SingleInstance::Start::First);
        ListenForLaterStarts(*app.ctx, running);
        int received = 0;
        connect(&running, &SingleInstance::argumentsReceived, this, [&received] { ++received; });

        QProcess &timer = later.start({QStringLiteral("--minutes"), QStringLiteral("5"), QStringLiteral("--start")});
        QTRY_VERIFY_WITH_TIMEOUT(timer.state() == QProcess::NotRunning, 30000);
        QVERIFY(endedWith(timer, 0));
        QCOMPARE(received, 1);
        auto &w = app.ctx->windows.get<TeachingTimer>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.lblMin->text() + QLatin1Char(':') + w.lblSec->text(), QStringLiteral("05:00"));
        QVERIFY(w.tmrSec->isActive());

        // Without options the launcher comes to the front, and back if it
        // was closed.
        app.ctx->windows.get<frmMenu>().close();
        QProcess &plain = later.start({});
        QTRY_VERIFY_WITH_TIMEOUT(plain.state() == QProcess::NotRunning, 30000);
        QVERIFY(endedWith(plain, 0));
        QVERIFY(app.ctx->windows.get<frmMenu>().isVisible());

        // Help, the version and a mistake are answered by the start itself.
        for (const QStringList &args : {QStringList{"--help"}, QStringList{"--version"}, QStringList{"--total", "0"}}) {
            QProcess &p = later.start(args);
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.exitCode(), args[0] == QLatin1String("--total") ? 2 : 0);
            QVERIFY(!p.readAllStandardOutput().isEmpty() || !p.readAllStandardError().isEmpty());
        }
        QTest::qWait(100);
        QCOMPARE(received, 2);

        // A class named by a path relative to where the later start was
        // made opens from there, not from where the running copy works.
        app.write(QStringLiteral("classes/7B.csv"), "Ann,3\r\n");
        const QString here = QDir::currentPath();
        QProcess &classStart = later.start(
            {QStringLiteral("--class"), QDir(here).relativeFilePath(app.file(QStringLiteral("classes/7B.csv")))});
        QDir::setCurrent(QDir::rootPath());
        QTRY_VERIFY_WITH_TIMEOUT(classStart.state() == QProcess::NotRunning, 30000);
        QTRY_COMPARE(received, 3);
        QDir::setCurrent(here);
        QVERIFY(endedWith(classStart, 0));
        QCOMPARE(app.ctx->windows.get<frmClass>().path(), app.file(QStringLiteral("classes/7B.csv")));
        qunsetenv("XDG_RUNTIME_DIR");
    }

    void twoRealCopies()
    {
        RealQuillbox q(program());
        QProcess &first = q.start({});
        QVERIFY(q.waitUntilRunning(first));
        QProcess &second = q.start({QStringLiteral("--seconds"), QStringLiteral("30")});
        QVERIFY(endedWith(second, 0));
        QCOMPARE(first.state(), QProcess::Running);
        // The first copy set its timer in seconds, and keeps it.
        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(endedWith(first, 128 + SIGTERM));
        QVERIFY(IsSet(ReadTimerSettings(q.read(QStringLiteral("Settings/Settings.txt")))->Seconds));
    }

    // kill -9 leaves the socket and the lock file behind.
    void aKilledCopyDoesNotStopTheNextStart()
    {
        RealQuillbox q(program());
        QProcess &first = q.start({});
        QVERIFY(q.waitUntilRunning(first));
        first.kill();
        QVERIFY(first.waitForFinished(30000));
        QVERIFY(QDir(q.runtimeFolder()).entryList({QStringLiteral("quillbox-*")}, QDir::System | QDir::Files).size()
                >= 2);
        QProcess &next = q.start({QStringLiteral("--seconds"), QStringLiteral("30")});
        QVERIFY(q.waitUntilRunning(next));
        ::kill(pid_t(next.processId()), SIGTERM);
        QVERIFY(endedWith(next, 128 + SIGTERM));
        QVERIFY(IsSet(ReadTimerSettings(q.read(QStringLiteral("Settings/Settings.txt")))->Seconds));
    }
};

QTEST_MAIN(TestOneCopy)
#include "tst_onecopy.moc"
