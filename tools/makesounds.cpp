// Writes Quillbox's eight sound effects as 16-bit mono PCM wave files:
// tones, noise bursts and a two-note tick-tock, all synthesised here.
//   makesounds FOLDER
#include <cmath>
#include <cstdio>
#include <functional>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <random>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(size_t(seconds * kRate), 0.0); }

// A tone with a short fade in and an exponential fade out.
Samples tone(
    double hz, double seconds, double decay = 0, double level = 0.6,
    const std::function<double(double)> &wave = [](double p) { return std::sin(p); })
{
    Samples s(size_t(seconds * kRate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double attack = std::min(1.0, t / 0.004);
        const double release = std::min(1.0, (seconds - t) / 0.01);
        s[i] = level * attack * release * std::exp(-decay * t) * wave(phase);
        phase += 2 * kPi * hz / kRate;
    }
    return s;
}

double square(double p) { return std::sin(p) >= 0 ? 0.7 : -0.7; }

Samples noiseBurst(double seconds, double decay, double level)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1, 1);
    Samples s(size_t(seconds * kRate));
    double last = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        last = 0.7 * last + 0.3 * u(rng); // a little darker than white noise
        s[i] = level * std::exp(-decay * double(i) / kRate) * last;
    }
    return s;
}

Samples operator+(Samples a, const Samples &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Samples repeat(const Samples &part, int times)
{
    Samples out;
    for (int i = 0; i < times; ++i)
        out = out + part;
    return out;
}

Samples sweep(double fromHz, double toHz, double seconds, double level)
{
    Samples s(size_t(seconds * kRate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double hz = fromHz + (toHz - fromHz) * t / seconds;
        const double release = std::min(1.0, (seconds - t) / 0.02);
        s[i] = level * release * std::sin(phase);
        phase += 2 * kPi * hz / kRate;
    }
    return s;
}

bool write(const QString &path, const Samples &samples)
{
    QByteArray data;
    for (double v : samples) {
        const auto x = qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32000));
        char b[2];
        qToLittleEndian(x, b);
        data.append(b, 2);
    }
    QByteArray wav("RIFF");
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    u32(36 + quint32(data.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(data.size()));
    wav.append(data);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const std::vector<std::pair<const char *, Samples>> sounds = {
        // Rising and falling two-tone siren, three times: about 2.4 s.
        {"warning.wav", repeat(sweep(600, 1000, 0.4, 0.55) + sweep(1000, 600, 0.4, 0.55), 3)},
        // A rough low square buzz in three long pulses: about 2.2 s.
        {"buzzerheavy.wav", repeat(tone(110, 0.6, 0, 0.5, square) + silence(0.12), 3)},
        // A fast alarm-clock ring: 2 s.
        {"Alarm.wav", repeat(tone(1800, 0.06, 0, 0.5, square) + silence(0.04), 20)},
        // Four clean beeps: about 1.6 s.
        {"Beep.wav", repeat(tone(880, 0.2, 0, 0.6) + silence(0.2), 4)},
        // A short high blip: used for button feedback and as a buzzer.
        {"Blip.wav", tone(1320, 0.09, 20, 0.6)},
        // A falling water-drop plop, three drops: about 1.2 s.
        {"Drop.wav", repeat(sweep(1400, 300, 0.15, 0.6) + silence(0.25), 3)},
        // Tick and tock, two woody notes, well under a second.
        {"TicToc.wav",
         tone(1500, 0.05, 60, 0.6) + noiseBurst(0.01, 200, 0.3) + silence(0.35) + tone(1000, 0.05, 60, 0.6)
             + silence(0.1)},
        // A gentle click.
        {"Click.wav", noiseBurst(0.025, 250, 0.5)},
    };
    for (const auto &[name, samples] : sounds)
        if (!write(dir.filePath(QLatin1String(name)), samples)) {
            std::fprintf(stderr, "makesounds: cannot write %s\n", name);
            return 1;
        }
    return 0;
}
