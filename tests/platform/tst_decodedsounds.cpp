// The player's decoded sounds: each file is read and converted once however
// often it plays, read again once it changes, and forgotten once it is gone.
#include "decodedsounds.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

namespace {

// A 16-bit mono wave file of the given samples at 8000 Hz.
QByteArray waveOf(const QList<qint16> &values)
{
    QByteArray data;
    for (qint16 v : values) {
        char two[2];
        qToLittleEndian<qint16>(v, two);
        data.append(two, 2);
    }
    QByteArray file("RIFF");
    const auto le32 = [&](quint32 v) {
        char four[4];
        qToLittleEndian<quint32>(v, four);
        file.append(four, 4);
    };
    const auto le16 = [&](quint16 v) {
        char two[2];
        qToLittleEndian<quint16>(v, two);
        file.append(two, 2);
    };
    le32(quint32(36 + data.size()));
    file += "WAVEfmt ";
    le32(16), le16(1), le16(1), le32(8000), le32(16000), le16(2), le16(16);
    file += "data";
    le32(quint32(data.size()));
    return file + data;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestDecodedSounds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachSoundIsDecodedOnce()
    {
        QTemporaryDir dir;
        const QString tick = dir.filePath(QStringLiteral("TicToc.wav"));
        write(tick, waveOf({100, 200}));
        DecodedSounds sounds;
        const auto first = sounds.samples(tick, 16000, 2);
        QVERIFY(first);
        QCOMPARE(first->size(), 2 * 2 * 2 * 2); // two frames became four, in two channels
        for (int i = 0; i < 5; ++i)
            QCOMPARE(sounds.samples(tick, 16000, 2), first);
        QCOMPARE(sounds.reads(), 1);
        QCOMPARE(sounds.samples(tick, 8000, 1)->size(), 4); // another device: converted afresh
        QCOMPARE(sounds.reads(), 2);
    }

    void aChangedFileIsReadAgain()
    {
        QTemporaryDir dir;
        const QString buzzer = dir.filePath(QStringLiteral("Alarm.wav"));
        write(buzzer, waveOf({1}));
        DecodedSounds sounds;
        QCOMPARE(sounds.samples(buzzer, 8000, 1)->size(), 2);
        write(buzzer, waveOf({1, 2, 3}));
        QCOMPARE(sounds.samples(buzzer, 8000, 1)->size(), 6);
        write(buzzer, "not a sound at all");
        QVERIFY(!sounds.samples(buzzer, 8000, 1));
        QVERIFY(QFile::remove(buzzer));
        QVERIFY(!sounds.samples(buzzer, 8000, 1));
        QCOMPARE(sounds.reads(), 3);
    }
};

QTEST_APPLESS_MAIN(TestDecodedSounds)
#include "tst_decodedsounds.moc"
