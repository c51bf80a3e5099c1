// Whatever way Quillbox ends, what the teacher set is in the files: the
// real program stopped by SIGTERM, SIGHUP and SIGINT, the session's
// commit-data request, and the last window closed. (The launcher's Exit
// is in tst_launcher.)
#include "colors.h"
#include "controls.h"
#include "frmMake.h"
#include "frmMenu.h"
#include "frmSound.h"
#include "gradesettingsformat.h"
#include "programend.h"
#include "realprogram.h"
#include "recorders.h"
#include "timersettingsformat.h"

#include <csignal>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSessionManager>
#include <QTest>
#include <QTimer>

class TestProgramEnd : public QObject {
    Q_OBJECT

    static TimerSettings timerFile(const TestApp &app)
    {
        return ReadTimerSettings(app.read(QStringLiteral("Settings/Settings.txt"))).value_or(TimerSettings{});
    }
    static void chooseDrop(TestApp &app)
    {
        app.ctx->windows.show(WindowId::Sound);
        auto &chooser = app.ctx->windows.get<frmSound>();
        chooser.OptDrop->setChecked(true);
        QTest::mouseClick(chooser.cmdExit, Qt::LeftButton);
    }

private Q_SLOTS:
    void stoppedBySignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM (shutdown, logout)") << int(SIGTERM);
        QTest::newRow("SIGHUP (the session goes)") << int(SIGHUP);
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
    }
    void stoppedBySignal()
    {
        QFETCH(int, signal);
        RealQuillbox q(QStringLiteral(QUILLBOX_PROGRAM));
        const QByteArray timerBefore = q.read(QStringLiteral("Settings/Settings.txt"));
        const QByteArray graderBefore = q.read(QStringLiteral("MarkwellSettings/Settings.txt"));
        QProcess &p = q.start({QStringLiteral("--seconds"), QStringLiteral("30")}); // the unit changes to seconds
        QVERIFY(q.waitUntilRunning(p));
        QCOMPARE(q.read(QStringLiteral("Settings/Settings.txt")), timerBefore);
        ::kill(pid_t(p.processId()), signal);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 128 + signal);
        const auto saved = ReadTimerSettings(q.read(QStringLiteral("Settings/Settings.txt")));
        QVERIFY(saved && IsSet(saved->Seconds) && !IsSet(saved->Minutes));
        QCOMPARE(q.read(QStringLiteral("MarkwellSettings/Settings.txt")), graderBefore); // nothing changed there
    }

    void sessionEndWritesWhatWasSet()
    {
        TestApp app;
        SaveWhenQuillboxEnds(*app.ctx);
        app.start();
        chooseDrop(app);
        QVERIFY(!IsSet(timerFile(app).Drop));
        auto *session = qApp->findChild<QSessionManager *>();
        QVERIFY(session);
        Q_EMIT qApp->commitDataRequest(*session);
        QVERIFY(IsSet(timerFile(app).Drop));
        QVERIFY(!IsSet(timerFile(app).Warning));
        QVERIFY(app.messages.shown.empty());
    }

    // The grader closed with its close box saves nothing; the colour chosen
    // is still written when the last window goes and the program ends.
    void lastWindowClosedWritesWhatWasSet()
    {
        TestApp app;
        SaveWhenQuillboxEnds(*app.ctx);
        app.start();
        chooseDrop(app);
        app.ctx->windows.show(WindowId::Make);
        auto &grader = app.ctx->windows.get<frmMake>();
        app.colors.answers.push_back(RgbValue(0, 160, 80));
        ToolbarButton(grader.Toolbar1, QStringLiteral("Options"))->trigger();
        QTimer::singleShot(0, &grader, [&] {
            grader.close();
            app.ctx->windows.get<frmMenu>().close();
        });
        QTimer safetyNet;
        connect(&safetyNet, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        safetyNet.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(ReadGradeSettings(app.read(QStringLiteral("MarkwellSettings/Settings.txt")))->backColor,
                 RgbValue(0, 160, 80));
        QVERIFY(IsSet(timerFile(app).Drop));
        QVERIFY(app.messages.shown.empty());
    }
};

QTEST_MAIN(TestProgramEnd)
#include "tst_programend.moc"
