// The program's real sound playback on a private PulseAudio server with a
// null sink, whose monitor is recorded: a buzzer really sounds, a newer
// sound cuts off an older one, and a file that cannot be played gives the
// alert at once instead of silence or a wait.
#include "TeachingTimer.h"
#include "frmSound.h"
#include "gui.h"
#include "privateservers.h"
#include "qtplatform.h"
#include "recorders.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QRadioButton>
#include <QtEndian>
#include <cmath>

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
    int alerts = 0;

private Q_SLOTS:
    void initTestCase()
    {
        pulse = std::make_unique<PrivatePulse>();
        if (!pulse->failure().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private sound server: ") + pulse->failure()));
        // Qt's sound support finds the server through the runtime folder.
        QTRY_VERIFY_WITH_TIMEOUT(!QMediaDevices::audioOutputs().isEmpty(), 5000);
    }
    void cleanupTestCase() { pulse.reset(); }

    void buzzerSoundsAtTheEndOfACountdown()
    {
        QtSoundPlayer sound([this] { ++alerts; });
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
        // The buzzer plays behind the box; the sound server here takes up to
        // a second and a half to start a stream, so the box stays long enough.
        app.messages.whileShown = [](const ShownMessage &) { wait(3500); };
        timer.countdown().Tick();
        const QList<double> rms = slices(pulse->stopRecording());
        QCOMPARE(app.messages.texts(), QStringList{"Your Time Is Up!"});
        // The heavy buzzer lasts 2.2 s.
        const double loud = loudSeconds(rms);
        QVERIFY2(loud > 1.5 && loud < 3.0, qPrintable(QString::number(loud)));
        QCOMPARE(alerts, 0);
    }

    void newerSoundCutsOffTheOlder()
    {
        QtSoundPlayer sound([this] { ++alerts; });
        TestApp app;
        pulse->startRecording();
        wait(300);
        sound.play(app.file(QStringLiteral("sounds/warning.wav"))); // 2.4 s on its own
        wait(2000);
        sound.play(app.file(QStringLiteral("sounds/Click.wav")));
        // Cut off 2 s after it was started, less the time the server takes to
        // start it (up to 1.5 s here): well short of its 2.4 s, and audible.
        const double loud = loudSeconds(slices(pulse->stopRecording()));
        QVERIFY2(loud > 0.2 && loud < 2.2, qPrintable(QString::number(loud)));
        QCOMPARE(alerts, 0);
    }

    void unplayableFilesGiveTheAlert()
    {
        QtSoundPlayer sound([this] { ++alerts; });
        TestApp app;
        alerts = 0;
        const QString alarm = app.file(QStringLiteral("sounds/Alarm.wav"));
        QFile::remove(alarm);
        QElapsedTimer t;
        t.start();
        sound.play(alarm);
        QVERIFY(t.elapsed() < 100); // no wait for a file that is not there
        QCOMPARE(alerts, 1);
        // A file that is not a wave file fails on the decoder's thread.
        app.write(QStringLiteral("sounds/Drop.wav"), QByteArray("not a sound at all"));
        sound.play(app.file(QStringLiteral("sounds/Drop.wav")));
        QTRY_COMPARE_WITH_TIMEOUT(alerts, 2, 2000);
    }
};

QTEST_MAIN(TestRealSound)
#include "tst_realsound.moc"
