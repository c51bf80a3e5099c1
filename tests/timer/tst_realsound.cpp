// The program's real sound playback on a private PulseAudio server with a
// null sink, whose monitor is recorded: a buzzer really sounds, a sound is
// heard whole however short, a newer sound cuts off an older one, a file
// that cannot be played gives an alert that is heard, and a server that
// goes away, comes late or hangs (at the start or while it plays) neither
// silences the program for good nor holds up its window.
#include "frmMenu.h"
#include "frmSound.h"
#include "gui.h"
#include "privateservers.h"
#include "qtplatform.h"
#include "qtsinkoutput.h"
#include "recorders.h"
#include "TeachingTimer.h"
#include "wavedata.h"

#include <cmath>
#include <condition_variable>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtEndian>
#include <QTimer>
#include <thread>

namespace {

constexpr int kRate = 8000;

// Loudness (RMS of 16-bit samples) of each 50 ms slice of a recording.
QList<double> slices(const QByteArray &raw)
{
    QList<double> out;
    const int samples = int(raw.size() / 2);
    const int per = kRate / 20;
    for (int start = 0; start + per <= samples; start += per) {
        double sum = 0;
        for (int i = start; i < start + per; ++i) {
            const double v = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
            sum += v * v;
        }
        out << std::sqrt(sum / per);
    }
    return out;
}

// The lengths in seconds of the separate sounds a recording holds: runs of
// loud slices, where a quiet gap shorter than maxGap does not separate two.
QList<double> bursts(const QList<double> &rms, double maxGap = 0.15, double threshold = 300)
{
    QList<double> lengths;
    qsizetype start = -1, lastLoud = -1;
    for (qsizetype i = 0; i <= rms.size(); ++i) {
        const bool loud = i < rms.size() && rms[i] > threshold;
        if (loud && start < 0)
            start = i;
        if (loud)
            lastLoud = i;
        if (start >= 0 && (i == rms.size() || (i - lastLoud) * 0.05 > maxGap)) {
            lengths << (lastLoud - start + 1) * 0.05;
            start = -1;
        }
    }
    return lengths;
}

// A plain tone as a 16-bit mono wave file.
QByteArray toneFile(double seconds)
{
    const int rate = 22050, frames = int(seconds * rate);
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        const auto s = qint16(12000 * std::sin(2 * 3.14159265358979 * 440 * i / rate));
        data.append(reinterpret_cast<const char *>(&s), 2);
    }
    QByteArray file("RIFF");
    const auto le32 = [&](quint32 v) { file.append(reinterpret_cast<const char *>(&v), 4); };
    const auto le16 = [&](quint16 v) { file.append(reinterpret_cast<const char *>(&v), 2); };
    le32(quint32(36 + data.size()));
    file += "WAVEfmt ";
    le32(16), le16(1), le16(1), le32(rate), le32(rate * 2), le16(2), le16(16);
    file += "data";
    le32(quint32(data.size()));
    return file + data;
}

// The stretch of loud slices, in seconds, from the first loud one.
double loudSeconds(const QList<double> &rms, double threshold = 300)
{
    const qsizetype first = std::find_if(rms.begin(), rms.end(), [&](double v) { return v > threshold; }) - rms.begin();
    qsizetype last = -1;
    for (qsizetype i = 0; i < rms.size(); ++i)
        if (rms[i] > threshold)
            last = i;
    return last < first ? 0 : (last - first + 1) * 0.05;
}

// Calls back whenever its object gets an event of one type.
class EventWatch : public QObject {
public:
    EventWatch(QEvent::Type type, std::function<void()> seen) : m_type(type), m_seen(std::move(seen)) { }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QTest::qWait(10);
}

} // namespace

class TestRealSound : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivatePulse> pulse;
    // One player for the whole run, as the program has.
    std::unique_ptr<QtSoundPlayer> player;
    int alerts = 0;
    int beeps = 0;

private Q_SLOTS:
    void initTestCase()
    {
        pulse = std::make_unique<PrivatePulse>();
        if (!pulse->failure().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private sound server: ") + pulse->failure()));
        player = std::make_unique<QtSoundPlayer>([this] { ++alerts; }, [this] { ++beeps; });
        // The server's first recording takes a second to start: not in a test.
        pulse->startRecording();
        pulse->stopRecording();
    }
    void init()
    {
        alerts = 0;
        beeps = 0;
    }
    void cleanupTestCase()
    {
        player.reset();
        pulse.reset();
    }

    void buzzerSoundsAtTheEndOfACountdown()
    {
        QtSoundPlayer &sound = *player;
        TestApp app(nullptr, nullptr, &sound);
        AppContext &ctx = *app.ctx;
        ctx.windows.show(WindowId::Timer);
        auto &timer = ctx.windows.get<TeachingTimer>();
        ctx.windows.get<frmSound>().OptBuzzer->setChecked(true);
        ctx.timerSettings.SoundOn = QStringLiteral("False"); // the buzzer plays regardless
        timer.OptSec->setChecked(true);
        typeAndEnter(timer.txtMin, QStringLiteral("1"));
        pulse->startRecording();
        wait(300);
        // The buzzer plays behind the box, which stays long enough for it.
        app.messages.whileShown = [](const ShownMessage &) { wait(3000); };
        timer.countdown().Tick();
        const QList<double> heard = bursts(slices(pulse->stopRecording()), 0.3);
        QCOMPARE(app.messages.texts(), QStringList{"Your Time Is Up!"});
        // The heavy buzzer, then the Click once the box is gone. Its loud part
        // is 2.05 s or 2.1 s long in 50 ms slices, as they fall.
        QCOMPARE(heard.size(), 2);
        QVERIFY2(heard[0] > 2.04 && heard[0] < 2.5, qPrintable(QString::number(heard[0])));
        QCOMPARE(alerts, 0);
    }

    void newerSoundCutsOffTheOlder()
    {
        QtSoundPlayer &sound = *player;
        TestApp app;
        pulse->startRecording();
        wait(300);
        sound.play(app.file(QStringLiteral("sounds/warning.wav"))); // 2.4 s on its own
        wait(1000);
        sound.play(app.file(QStringLiteral("sounds/Click.wav")));
        // Cut off after a second, the click right behind it.
        const double loud = loudSeconds(slices(pulse->stopRecording()));
        QVERIFY2(loud > 0.9 && loud < 1.5, qPrintable(QString::number(loud)));
        QCOMPARE(alerts, 0);
    }

    // The whole sound reaches the speaker, to its last sample.
    void aToneIsHeardWhole()
    {
        QtSoundPlayer &sound = *player;
        TestApp app;
        app.write(QStringLiteral("sounds/tone.wav"), toneFile(1.0));
        pulse->startRecording();
        wait(300);
        sound.play(app.file(QStringLiteral("sounds/tone.wav")));
        const double loud = loudSeconds(slices(pulse->stopRecording()));
        QVERIFY2(loud >= 0.95 && loud < 1.2, qPrintable(QString::number(loud)));
    }

    // Qt's own sink, which plays where there is no PulseAudio client (on
    // Windows), rests suspended between sounds and plays each one whole.
    void qtSinkPlaysWholeSounds()
    {
        QtSinkOutput sink;
        const std::optional<SoundFormat> format = sink.format();
        QVERIFY(format);
        const QByteArray tone = Converted(*DecodeWave(toneFile(1.0)), format->rate, format->channels).samples;
        for (int i = 0; i < 2; ++i) { // the second after a quiet spell
            pulse->startRecording();
            wait(300);
            QVERIFY(sink.play(tone));
            const double loud = loudSeconds(slices(pulse->stopRecording()));
            QVERIFY2(loud >= 0.95 && loud < 1.2, qPrintable(QString::number(loud)));
        }
    }

    // Every button's click is heard, however short it is.
    void everyClickIsHeard()
    {
        QtSoundPlayer &sound = *player;
        TestApp app(nullptr, nullptr, &sound);
        app.start();
        auto &menu = app.ctx->windows.get<frmMenu>();
        pulse->startRecording();
        wait(300);
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(menu.cmdMarkwell, Qt::LeftButton);
            wait(600);
        }
        QCOMPARE(bursts(slices(pulse->stopRecording())).size(), 5);
        QCOMPARE(alerts, 0);
    }

    void unplayableFilesGiveTheAlert()
    {
        QtSoundPlayer &sound = *player;
        TestApp app;
        const QString alarm = app.file(QStringLiteral("sounds/Alarm.wav"));
        QFile::remove(alarm);
        sound.play(alarm);
        QTRY_COMPARE(alerts, 1); // the file is looked at on the player's own thread
        app.write(QStringLiteral("sounds/Drop.wav"), QByteArray("not a sound at all"));
        sound.play(app.file(QStringLiteral("sounds/Drop.wav")));
        QTRY_COMPARE(alerts, 2);
    }

    // A countdown whose buzzer file is gone still ends with a sound.
    void missingBuzzerFileIsHeardAsTheAlert()
    {
        QtSoundPlayer &sound = *player;
        TestApp app(nullptr, nullptr, &sound);
        AppContext &ctx = *app.ctx;
        ctx.windows.show(WindowId::Timer);
        auto &timer = ctx.windows.get<TeachingTimer>();
        ctx.windows.get<frmSound>().OptAlarm->setChecked(true);
        ctx.timerSettings.SoundOn = QStringLiteral("False");
        QFile::remove(app.file(QStringLiteral("sounds/Alarm.wav")));
        timer.OptSec->setChecked(true);
        typeAndEnter(timer.txtMin, QStringLiteral("1"));
        pulse->startRecording();
        wait(300);
        app.messages.whileShown = [](const ShownMessage &) { wait(1500); };
        timer.countdown().Tick();
        const QList<double> rms = slices(pulse->stopRecording());
        QCOMPARE(alerts, 1);
        QVERIFY2(loudSeconds(rms) > 0.2, qPrintable(QString::number(loudSeconds(rms))));
    }

    // A server that hangs holds up neither the start nor a sound: with it
    // stopped, the launcher is painted, the event loop turns after a sound
    // is asked for, and the player ends.
    void aHungServerHoldsNothingUp()
    {
        pulse->pause();
        // Should the window wait all the same, the server goes on after a
        // while, so that the test ends and says so.
        std::mutex mutex;
        std::condition_variable over;
        bool done = false;
        std::atomic<bool> resumed = false;
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            if (!over.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) {
                resumed = true;
                pulse->resume();
            }
        });
        // However the test ends, the server goes on.
        const auto goOn = qScopeGuard([&] {
            {
                std::lock_guard lock(mutex);
                done = true;
            }
            over.notify_all();
            watchdog.join();
            pulse->resume();
        });
        {
            int beeped = 0;
            QtSoundPlayer sound({}, [&] { ++beeped; }); // as the program makes it at its start
            TestApp app(nullptr, nullptr, &sound);
            bool painted = false;
            EventWatch watch(QEvent::Paint, [&] { painted = true; });
            app.start();
            app.ctx->windows.get<frmMenu>().installEventFilter(&watch);
            QTRY_VERIFY_WITH_TIMEOUT(painted, 30000);
            QVERIFY2(!resumed, "the launcher waited for the sound server");
            sound.play(app.file(QStringLiteral("sounds/Click.wav")));
            bool turned = false;
            QTimer::singleShot(0, &watch, [&] { turned = true; });
            QTRY_VERIFY_WITH_TIMEOUT(turned, 30000);
            wait(1500); // no longer the start: a sound now is the beep
            sound.play(app.file(QStringLiteral("sounds/Click.wav")));
            QTRY_COMPARE(beeped, 1);
        }
        QVERIFY2(!resumed, "the window or the player's end waited for the sound server");
    }

    // A server that hangs while a countdown ticks is found out within a
    // couple of ticks: each tick's question whether its sound was played
    // must not put off giving up on the server. The sounds after that are
    // the beep, not written to a stream nobody plays.
    void aServerThatHangsWhileTickingIsTheBeep()
    {
        TestApp app;
        const QString click = app.file(QStringLiteral("sounds/Click.wav"));
        player->play(click);
        wait(600); // heard, and its end confirmed by the server
        QCOMPARE(beeps, 0);
        pulse->pause();
        const auto goOn = qScopeGuard([&] { pulse->resume(); });
        for (int tick = 0; tick < 5 && beeps == 0; ++tick) {
            player->play(click);
            wait(1000);
        }
        QVERIFY2(beeps > 0, "the ticks of a hung server were taken as played");
    }

    // A server that is killed and started again while the program runs
    // (a desktop session restarting its sound) is used again; so is one
    // that was not there yet when the player started. Meanwhile a sound is
    // the desktop's beep.
    void aServerThatComesBackIsUsed_data()
    {
        QTest::addColumn<bool>("serverFirst");
        QTest::newRow("restarted under the player") << true;
        QTest::newRow("not there when the player starts") << false;
    }
    void aServerThatComesBackIsUsed()
    {
        QFETCH(bool, serverFirst);
        TestApp app;
        app.write(QStringLiteral("sounds/tone.wav"), toneFile(1.0));
        const QString tone = app.file(QStringLiteral("sounds/tone.wav"));
        pulse->kill();
        std::unique_ptr<QtSoundPlayer> late;
        if (!serverFirst)
            late = std::make_unique<QtSoundPlayer>(std::function<void()>{}, [this] { ++beeps; });
        QtSoundPlayer &sound = late ? *late : *player;
        wait(3500); // longer than the first tries to reconnect take
        sound.play(tone);
        QTRY_COMPARE(beeps, 1);
        QCOMPARE(pulse->restart(), QString());
        wait(5000); // the player's next try comes within a few seconds
        pulse->startRecording();
        wait(300);
        sound.play(tone);
        const double loud = loudSeconds(slices(pulse->stopRecording()));
        QVERIFY2(loud >= 0.95 && loud < 1.2, qPrintable(QString::number(loud)));
        QCOMPARE(beeps, 1);
    }
};

QTEST_MAIN(TestRealSound)
#include "tst_realsound.moc"
