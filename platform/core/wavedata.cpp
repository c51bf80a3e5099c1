/*
 * Decodes RIFF wave files into interleaved 16-bit samples, builds the alert tone directly as
 * samples, and resamples a sound to another rate and channel count. DecodeWave walks the chunks
 * and decodes the first data chunk that follows a fmt chunk. Every sample passes through sampleAt
 * or clamp16.
 */
#include "wavedata.h"

#include <cmath>
#include <QtEndian>

namespace {

constexpr quint16 kFormatPcm = 1, kFormatFloat = 3, kFormatExtensible = 0xFFFE;

qint16 clamp16(double v) { return qint16(std::lround(std::clamp(v, -32768.0, 32767.0))); }

// One sample of the file's format as a 16-bit sample.
qint16 sampleAt(const uchar *p, int bits, bool isFloat)
{
    // Float samples are taken as -1 to 1: 0.5 gives 16384 (16383.5 rounded away from zero), and
    // 1.5 is pinned to 32767.
    if (isFloat)
        return clamp16(double(qFromLittleEndian<float>(p)) * 32767.0);
    switch (bits) {
    case 8: return qint16((int(*p) - 128) * 256);
    case 16: return qFromLittleEndian<qint16>(p);
    // Of the three little-endian bytes, only the upper two are kept, which are the top 16 bits of
    // the sample.
    case 24: return qint16(qFromLittleEndian<qint16>(p + 1));
    default: return qint16(qFromLittleEndian<qint32>(p) >> 16);
    }
}

} // namespace

std::optional<Pcm16> DecodeWave(const QByteArray &file)
{
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    const qsizetype size = file.size();
    if (size < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    bool haveFormat = false;
    // Each chunk is an id and a 32-bit length, then its body. A data chunk met before any fmt
    // chunk is skipped like any other chunk.
    for (qsizetype pos = 12; pos + 8 <= size;) {
        const QByteArray id = file.mid(pos, 4);
        const qint64 length = qFromLittleEndian<quint32>(data + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt " && length >= 16 && body + 16 <= size) {
            format = qFromLittleEndian<quint16>(data + body);
            channels = qFromLittleEndian<quint16>(data + body + 2);
            rate = qFromLittleEndian<quint32>(data + body + 4);
            bits = qFromLittleEndian<quint16>(data + body + 14);
            // The extensible form keeps its real format tag in the sub-format, and the bits field
            // is read before the tag is replaced.
            if (format == kFormatExtensible && length >= 26 && body + 26 <= size)
                format = qFromLittleEndian<quint16>(data + body + 24); // the sub-format's first two bytes
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            const bool isFloat = format == kFormatFloat && bits == 32;
            if (!(format == kFormatPcm || isFloat) || channels < 1 || channels > 2 || rate < 1000 || rate > 192000
                || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
                return std::nullopt;
            const int step = bits / 8;
            // A file cut short plays what it holds.
            const qint64 available = std::min<qint64>(length, size - body);
            // Only whole frames count: 1001 bytes of 16-bit stereo give 250 frames. An 8000 Hz
            // file stops at 480000 frames.
            const qint64 frames = std::min<qint64>(available / step / channels, qint64(rate) * kLongestSoundSeconds);
            const qint64 samples = frames * channels;
            Pcm16 pcm{int(rate), int(channels), QByteArray(samples * 2, Qt::Uninitialized)};
            auto *out = reinterpret_cast<qint16 *>(pcm.samples.data());
            for (qint64 i = 0; i < samples; ++i)
                out[i] = sampleAt(data + body + i * step, bits, isFloat);
            // A data chunk too short for one whole frame gives nothing rather than an empty sound.
            if (samples == 0)
                return std::nullopt;
            return pcm;
        }
        pos = body + length + (length & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}

// At 22050 Hz mono this is 2646 samples at 988 Hz, then 882 of silence, then 3969 at 740 Hz. Each
// note ramps in and out over 220.5 samples.
Pcm16 AlertTone()
{
    constexpr int rate = 22050;
    constexpr double pi = 3.14159265358979323846;
    struct Note {
        double hertz, seconds;
    };
    const Note notes[] = {{988, 0.12}, {0, 0.04}, {740, 0.18}};
    Pcm16 pcm{rate, 1, {}};
    for (const Note &n : notes) {
        const int count = int(n.seconds * rate);
        for (int i = 0; i < count; ++i) {
            // Soft edges so that the tone starts and stops without a click.
            const double edge = std::min({1.0, i / (0.01 * rate), (count - i) / (0.01 * rate)});
            const double v = n.hertz ? 0.6 * edge * std::sin(2 * pi * n.hertz * i / rate) : 0.0;
            const qint16 s = clamp16(v * 32767.0);
            pcm.samples.append(reinterpret_cast<const char *>(&s), 2);
        }
    }
    return pcm;
}

// A sound already at the wanted rate and channel count is returned unchanged.
Pcm16 Converted(const Pcm16 &pcm, int rate, int channels)
{
    if (pcm.rate == rate && pcm.channels == channels)
        return pcm;
    const auto *in = reinterpret_cast<const qint16 *>(pcm.samples.constData());
    const qint64 inFrames = pcm.frames();
    // One channel of the input at a frame: the mean of both when a stereo
    // sound becomes mono.
    const auto channel = [&](qint64 frame, int c) -> double {
        // Reads past either end repeat the first or last frame, so the last output frames
        // interpolate the last input frame with itself.
        frame = std::clamp<qint64>(frame, 0, inFrames - 1);
        if (pcm.channels == 1)
            return in[frame];
        if (channels == 1)
            return (double(in[2 * frame]) + in[2 * frame + 1]) / 2;
        return in[2 * frame + c];
    };
    // Output length scales with the rate and is truncated: 7497 frames at 22050 Hz become 16320 at
    // 48000 Hz.
    const qint64 outFrames = std::min<qint64>(inFrames * rate / pcm.rate, qint64(rate) * kLongestSoundSeconds);
    Pcm16 out{rate, channels, QByteArray(outFrames * channels * 2, Qt::Uninitialized)};
    auto *o = reinterpret_cast<qint16 *>(out.samples.data());
    for (qint64 f = 0; f < outFrames; ++f) {
        // Going from 22050 to 48000 Hz, output frame 3 lies at 1.378125, so it takes 62% of input
        // frame 1 and 38% of frame 2.
        const double at = double(f) * pcm.rate / rate;
        const auto before = qint64(at);
        const double weight = at - double(before);
        for (int c = 0; c < channels; ++c)
            o[f * channels + c] = clamp16(channel(before, c) * (1 - weight) + channel(before + 1, c) * weight);
    }
    return out;
}
