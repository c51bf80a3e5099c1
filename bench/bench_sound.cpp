// What sound costs, on a private PulseAudio server of the benchmark's own:
// - the CPU of the real program (user + system) over 30 s of a countdown
//   started with --minutes 10 --start, with the tick sound on and off;
// - a 5-second countdown whose tick is a 2 MB wave file at 1000 Hz (8-bit
//   mono, half an hour of sound) against the shipped tick: when it ends and
//   the peak memory, each in a process of its own;
// - how long after its request the first sound after a quiet spell is
//   heard, read from a low-latency recording of the server's output (an
//   upper bound: the recording's own delay is included).
//   bench_sound [RUNS] [SECONDS]   (3 runs of 30 s by default)
#include "benchutil.h"
#include "privateservers.h"
#include "qtplatform.h"
#include "recorders.h"
#include "TeachingTimer.h"

#include <cmath>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <QThread>
#include <QTimer>

namespace {

void waitMs(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A wave file of 8-bit mono samples: a short tick, then silence.
QByteArray lowRateTick(int rate, qint64 bytes)
{
    QByteArray data(bytes, char(128));
    for (int i = 0; i < rate / 20; ++i)
        data[i] = char(i % 4 < 2 ? 208 : 48);
    QByteArray file("RIFF");
    const auto le32 = [&](quint32 v) { file.append(reinterpret_cast<const char *>(&v), 4); };
    const auto le16 = [&](quint16 v) { file.append(reinterpret_cast<const char *>(&v), 2); };
    le32(quint32(36 + data.size()));
    file += "WAVEfmt ";
    le32(16), le16(1), le16(1), le32(quint32(rate)), le32(quint32(rate)), le16(1), le16(8);
    file += "data";
    le32(quint32(data.size()));
    return file + data;
}

// The child: a 5-second countdown with the real player, its tick replaced
// by the given file (none: the shipped one). Prints when it ended and the
// peak memory.
int countdownChild(const QString &tick, int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtSoundPlayer sound;
    TestApp quillbox(nullptr, nullptr, &sound);
    if (!tick.isEmpty()) {
        QFile f(tick);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        quillbox.write(QStringLiteral("sounds/TicToc.wav"), f.readAll());
    }
    quillbox.start();
    waitMs(1500); // the stream opened, as at a real start
    quillbox.ctx->windows.show(WindowId::Timer);
    auto &timer = quillbox.ctx->windows.get<TeachingTimer>();
    QElapsedTimer clock;
    double endedAt = 0;
    quillbox.messages.whileShown = [&](const ShownMessage &) {
        endedAt = clock.nsecsElapsed() / 1e6;
        QCoreApplication::exit(0);
    };
    timer.OptSec->setChecked(true);
    timer.txtMin->setText(QStringLiteral("5"));
    timer.cmdSet->click();
    clock.start();
    timer.cmdStart->click();
    QApplication::exec();
    std::printf("ended %.1f peak %ld\n", endedAt, peakKb());
    return 0;
}

struct Ended {
    double ms = 0;
    long kb = 0;
};

Ended runCountdown(const QString &tick)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--countdown"), tick});
    p.waitForFinished(120000);
    const QByteArray out = p.readAllStandardOutput();
    const QList<QByteArray> words = out.simplified().split(' ');
    if (words.size() < 4)
        return {};
    return {words[1].toDouble(), words[3].toLong()};
}

// The CPU time (user and system) a process's threads have used so far, in
// seconds, to the nanosecond: the scheduler's own count of each thread's
// time on a core.
double cpuSeconds(qint64 pid)
{
    double total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks + QLatin1Char('/') + thread + QStringLiteral("/schedstat"));
        if (f.open(QIODevice::ReadOnly))
            total += f.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return total;
}

// The real program, copied with its data into a folder of its own, its
// settings' sound switch on or off.
double countdownCpu(const QString &builtFolder, bool soundOn, int seconds)
{
    QTemporaryDir place;
    for (const QString &sub : {QStringLiteral("Settings"), QStringLiteral("MarkwellSettings"), QStringLiteral("sounds"),
                               QStringLiteral("Help"), QStringLiteral("translations")}) {
        QDir().mkpath(place.filePath(sub));
        for (const QFileInfo &f : QDir(builtFolder + QLatin1Char('/') + sub).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), place.filePath(sub + QLatin1Char('/') + f.fileName()));
    }
    QFile::copy(builtFolder + QStringLiteral("/quillbox"), place.filePath(QStringLiteral("quillbox")));
    QFile settings(place.filePath(QStringLiteral("Settings/Settings.txt")));
    settings.open(QIODevice::ReadOnly);
    QList<QByteArray> lines = settings.readAll().split('\n');
    settings.close();
    lines[9] = soundOn ? "True\r" : "False\r";
    lines[10] = soundOn ? "False\r" : "True\r";
    settings.open(QIODevice::WriteOnly | QIODevice::Truncate);
    settings.write(lines.join('\n'));
    settings.close();

    QProcess p;
    p.start(place.filePath(QStringLiteral("quillbox")),
            {QStringLiteral("--minutes"), QStringLiteral("10"), QStringLiteral("--start")});
    p.waitForStarted();
    QThread::msleep(5000); // start-up done, the first sounds played
    const double before = cpuSeconds(p.processId());
    QThread::msleep(seconds * 1000);
    const double used = cpuSeconds(p.processId()) - before;
    p.kill();
    p.waitForFinished();
    return 100.0 * used / seconds;
}

// The time from a request to the first loud sample on a recording of the
// server's output that is read as it comes, in 10 ms pieces.
double startLatencyMs(QtSoundPlayer &sound, const QString &path, int quietMs)
{
    QProcess rec;
    rec.start(QStringLiteral("parec"),
              {QStringLiteral("-d"), QStringLiteral("nul.monitor"), QStringLiteral("--raw"),
               QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"), QStringLiteral("--rate=8000"),
               QStringLiteral("--latency-msec=10")});
    rec.waitForStarted();
    waitMs(quietMs);
    rec.readAllStandardOutput();
    QElapsedTimer clock;
    clock.start();
    sound.play(path);
    double heard = -1;
    while (heard < 0 && clock.elapsed() < 3000) {
        rec.waitForReadyRead(5);
        const QByteArray chunk = rec.readAllStandardOutput();
        const double now = clock.nsecsElapsed() / 1e6;
        const int samples = int(chunk.size() / 2);
        for (int i = 0; i < samples; ++i) {
            if (std::abs(qFromLittleEndian<qint16>(chunk.constData() + 2 * i)) > 2000) {
                heard = now - (samples - i) / 8.0; // the samples after it came in the same piece
                break;
            }
        }
    }
    rec.kill();
    rec.waitForFinished();
    return heard;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--countdown")
        return countdownChild(QString::fromLocal8Bit(argv[2]), argc, argv);

    QApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    const int seconds = argc > 2 ? QByteArray(argv[2]).toInt() : 30;
    PrivatePulse pulse;
    if (!pulse.failure().isEmpty()) {
        std::printf("no private sound server: %s\n", qPrintable(pulse.failure()));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString built = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();

    QTemporaryDir work;
    const QString bigTick = work.filePath(QStringLiteral("TicToc.wav"));
    QFile big(bigTick);
    big.open(QIODevice::WriteOnly);
    big.write(lowRateTick(1000, 2 * 1024 * 1024));
    big.close();
    std::vector<double> shippedMs, shippedKb, bigMs, bigKb;
    for (int i = 0; i < runs; ++i) {
        const Ended shipped = runCountdown({});
        const Ended large = runCountdown(bigTick);
        shippedMs.push_back(shipped.ms), shippedKb.push_back(double(shipped.kb));
        bigMs.push_back(large.ms), bigKb.push_back(double(large.kb));
    }
    std::printf("5 s countdown, median of %d runs:\n", runs);
    std::printf("  shipped tick:        ended after %.0f ms, peak %.0f KiB\n", median(shippedMs), median(shippedKb));
    std::printf("  2 MB 1000 Hz tick:   ended after %.0f ms, peak %.0f KiB (%+.1f MB)\n", median(bigMs), median(bigKb),
                (median(bigKb) - median(shippedKb)) / 1024);

    {
        QtSoundPlayer sound;
        TestApp files;
        waitMs(2000);
        std::vector<double> latency;
        for (int i = 0; i < runs; ++i)
            latency.push_back(startLatencyMs(sound, files.file(QStringLiteral("sounds/Blip.wav")), 5000));
        std::printf("first sound after 5 s of quiet: heard %.0f ms after its request (median of %d; worst %.0f)\n",
                    median(latency), runs, *std::max_element(latency.begin(), latency.end()));
    }

    std::vector<double> on, off;
    for (int i = 0; i < runs; ++i) {
        on.push_back(countdownCpu(built, true, seconds));
        off.push_back(countdownCpu(built, false, seconds));
        std::printf("run %d: %.3f %% with the tick sound, %.3f %% without\n", i + 1, on.back(), off.back());
    }
    std::printf("countdown --minutes 10 --start, CPU of one core over %d s, median of %d runs:\n", seconds, runs);
    std::printf("  tick sound on:  %.3f %%\n  sounds off:     %.3f %%\n", median(on), median(off));
    return 0;
}
