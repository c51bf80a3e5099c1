// Wave files decoded for the sound device: the sample formats a wave file
// may hold, files the player must refuse, and the conversion to the
// device's rate and channels.
#include "wavedata.h"

#include <QtEndian>
#include <QTest>

namespace {

// A wave file of one chunk list: "fmt " with the given fields, then data.
QByteArray waveFile(quint16 format, quint16 channels, quint32 rate, quint16 bits, const QByteArray &data,
                    const QByteArray &extraChunk = {})
{
    // The 16-byte format body holds the format code, channels, rate, byte rate, block align and
    // bits, each little-endian at its fixed offset.
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(format, fmt.data());
    qToLittleEndian<quint16>(channels, fmt.data() + 2);
    qToLittleEndian<quint32>(rate, fmt.data() + 4);
    // Byte rate is derived from the other fields: 22050 Hz mono at 16 bits gives 22050 * 1 * 16 /
    // 8 = 44100 bytes a second. Block align, on the next line, is one frame's bytes, which is 4
    // for 16-bit stereo.
    qToLittleEndian<quint32>(rate * channels * bits / 8, fmt.data() + 8);
    qToLittleEndian<quint16>(quint16(channels * bits / 8), fmt.data() + 12);
    qToLittleEndian<quint16>(bits, fmt.data() + 14);
    const auto chunk = [](const char *id, const QByteArray &body) {
        QByteArray c(id, 4);
        QByteArray size(4, '\0');
        qToLittleEndian<quint32>(quint32(body.size()), size.data());
        c += size + body;
        // A chunk's size field counts its body only. An odd body is followed by one pad byte, so
        // the next chunk starts at an even offset.
        if (body.size() % 2)
            c += '\0';
        return c;
    };
    // Any extra chunk sits between the format and the data, so a decoder must step over it to
    // reach the samples.
    const QByteArray body = "WAVE" + chunk("fmt ", fmt) + extraChunk + chunk("data", data);
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(quint32(body.size()), size.data());
    // The RIFF size counts everything after its own 8-byte header, starting at "WAVE".
    return "RIFF" + size + body;
}

QList<qint16> samples(const Pcm16 &pcm)
{
    QList<qint16> out;
    // The bytes are read back two at a time in the host's order. A lone trailing byte is dropped,
    // because the loop needs both bytes of a sample.
    for (qsizetype i = 0; i + 1 < pcm.samples.size(); i += 2)
        out << *reinterpret_cast<const qint16 *>(pcm.samples.constData() + i);
    return out;
}

QByteArray le16(std::initializer_list<qint16> values)
{
    QByteArray b;
    for (qint16 v : values) {
        char two[2];
        qToLittleEndian<qint16>(v, two);
        b.append(two, 2);
    }
    return b;
}

} // namespace

class TestWaveData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<qint16>>("expected");
        QTest::newRow("16-bit") << waveFile(1, 1, 22050, 16, le16({0, 1000, -32768})) << 1
                                << QList<qint16>{0, 1000, -32768};
        // The expected values treat each byte as unsigned around 128: the byte less 128, times
        // 256, so 0xff gives 127 * 256 = 32512.
        QTest::newRow("8-bit is unsigned")
            << waveFile(1, 1, 8000, 8, QByteArray("\x80\xff\x00", 3)) << 1 << QList<qint16>{0, 32512, -32768};
        QTest::newRow("24-bit") << waveFile(1, 1, 44100, 24, QByteArray("\x00\x00\x40\xff\xff\xbf", 6)) << 1
                                << QList<qint16>{0x4000, -0x4001};
        // The expected values put 0.5 at 16384 and -1.0 at -32767, so a full-scale negative float
        // does not reach -32768.
        float f[2] = {0.5f, -1.0f};
        QByteArray floats(2 * 4, '\0');
        qToLittleEndian<float>(f[0], floats.data());
        qToLittleEndian<float>(f[1], floats.data() + 4);
        QTest::newRow("32-bit float") << waveFile(3, 1, 48000, 32, floats) << 1 << QList<qint16>{16384, -32767};
        QTest::newRow("stereo") << waveFile(1, 2, 22050, 16, le16({1, 2, 3, 4})) << 2 << QList<qint16>{1, 2, 3, 4};
        // This LIST chunk's size field says 3 bytes and is followed by a pad byte. The decoder
        // must skip both to land on the data chunk.
        QByteArray list("LIST", 4);
        list += QByteArray("\x03\x00\x00\x00"
                           "abc"
                           "\x00",
                           8); // an odd chunk, padded
        QTest::newRow("other chunks passed over")
            << waveFile(1, 1, 22050, 16, le16({7}), list) << 1 << QList<qint16>{7};
        // Chopping 3 of the 6 data bytes leaves sample 5 whole and half of sample 6, while the
        // headers still claim 6 bytes. Only the whole sample is expected.
        QByteArray cut = waveFile(1, 1, 22050, 16, le16({5, 6, 7}));
        cut.chop(3);
        QTest::newRow("cut short plays what it holds") << cut << 1 << QList<qint16>{5};
    }
    void decodes()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, channels);
        QFETCH(QList<qint16>, expected);
        const auto pcm = DecodeWave(file);
        QVERIFY(pcm);
        QCOMPARE(pcm->channels, channels);
        QCOMPARE(samples(*pcm), expected);
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a wave file") << QByteArray("not a sound at all");
        QTest::newRow("compressed") << waveFile(2, 1, 22050, 4, QByteArray(100, 'x'));
        QTest::newRow("six channels") << waveFile(1, 6, 22050, 16, QByteArray(120, '\0'));
        QTest::newRow("no samples") << waveFile(1, 1, 22050, 16, {});
        QByteArray noFormat = waveFile(1, 1, 22050, 16, le16({1}));
        // Renaming the format chunk's id leaves a well-formed file whose only format fields sit in
        // a chunk the decoder does not know.
        noFormat.replace("fmt ", "junk");
        QTest::newRow("no format chunk") << noFormat;
    }
    void refuses()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!DecodeWave(file));
    }

    void convertsRateAndChannels()
    {
        // Doubling the rate puts a frame halfway between each pair, and the last frame, with none
        // after it, is repeated. Each frame goes to both channels, so 3 frames become 6 frames and
        // 12 samples.
        const Pcm16 mono{22050, 1, le16({0, 1000, 2000})};
        const Pcm16 stereo = Converted(mono, 44100, 2);
        QCOMPARE(stereo.rate, 44100);
        QCOMPARE(samples(stereo), (QList<qint16>{0, 0, 500, 500, 1000, 1000, 1500, 1500, 2000, 2000, 2000, 2000}));
        // Going to mono averages the channels, (100 + 300) / 2 = 200. Halving the rate leaves one
        // frame of the two.
        const Pcm16 back = Converted(Pcm16{44100, 2, le16({100, 300, -100, -300})}, 22050, 1);
        QCOMPARE(samples(back), QList<qint16>{200});
        QCOMPARE(Converted(mono, 22050, 1).samples, mono.samples);
    }

    // A valid file of a low rate is short on disk and long once converted to
    // the device's rate: decoding stops at the cap, so that no sound grows
    // to hundreds of megabytes.
    void longSoundsStopAtTheCap_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("frames");
        // At one byte a frame, 2 MiB is 2,097,152 frames, about 35 minutes. The expected 60 * 1000
        // frames mean decoding stops at 60 seconds.
        QTest::newRow("1000 Hz, 8-bit mono, 2 MB (35 minutes)")
            << waveFile(1, 1, 1000, 8, QByteArray(2 * 1024 * 1024, char(128))) << 1000 << qint64(60 * 1000);
        QTest::newRow("8 kHz, 16-bit stereo, 70 s")
            << waveFile(1, 2, 8000, 16, QByteArray(70 * 8000 * 4, '\0')) << 8000 << qint64(60 * 8000);
        // 10 seconds is under the cap, so all 1,920,000 frames are kept.
        QTest::newRow("192 kHz, float stereo, 10 s: whole")
            << waveFile(3, 2, 192000, 32, QByteArray(10 * 192000 * 8, '\0')) << 192000 << qint64(10 * 192000);
    }
    void longSoundsStopAtTheCap()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rate);
        QFETCH(qint64, frames);
        const auto pcm = DecodeWave(file);
        QVERIFY(pcm);
        QCOMPARE(pcm->frames(), frames);
        const Pcm16 device = Converted(*pcm, 48000, 2);
        // Conversion keeps the duration: at 1000 Hz, 60,000 frames become 60,000 * 48000 / 1000 =
        // 2,880,000 device frames.
        QCOMPARE(device.frames(), frames * 48000 / rate);
        // The byte bound is seconds times 48000 frames times 2 channels times 2 bytes a sample.
        QVERIFY(device.samples.size() <= qint64(kLongestSoundSeconds) * 48000 * 2 * 2);
    }

    void alertToneIsShortAndAudible()
    {
        const Pcm16 tone = AlertTone();
        QVERIFY(tone.seconds() > 0.2 && tone.seconds() < 0.6);
        const QList<qint16> s = samples(tone);
        // Audible is taken as a peak above 16000, about half of full scale.
        QVERIFY(*std::max_element(s.begin(), s.end()) > 16000);
    }
};

QTEST_APPLESS_MAIN(TestWaveData)
#include "tst_wavedata.moc"
