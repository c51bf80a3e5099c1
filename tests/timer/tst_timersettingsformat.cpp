// The timer settings file: its exact bytes and its reading rules.
#include "timersettingsformat.h"

#include <QTest>

namespace {
// The bytes written for a default record: the colour with a space on each side, then ten flag
// lines. Every line ends in CR LF.
const QByteArray kShipped
    = " 16711680 \r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\n";
}

class TestTimerSettingsFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesExactBytes()
    {
        // A default record must come out exactly as kShipped. The changed record below must also
        // read back equal to itself, so the reader accepts all that the writer makes.
        QCOMPARE(WriteTimerSettings(TimerSettings{}), kShipped);
        TimerSettings s;
        // 0x8000000F overflows qint32 and becomes 2147483663 - 4294967296 = -2147483633. It is
        // written with no leading space.
        s.BackColor = qint32(0x8000000F);
        s.Minutes = QStringLiteral("False");
        s.Seconds = QStringLiteral("True");
        s.Warning = QStringLiteral("False");
        s.Beep = QStringLiteral("True");
        s.SoundOn = QStringLiteral("False");
        s.SoundOff = QStringLiteral("True");
        const QByteArray bytes = WriteTimerSettings(s);
        QCOMPARE(bytes,
                 QByteArray("-2147483633 \r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nTrue\r\n"
                            "False\r\nTrue\r\n"));
        QCOMPARE(ReadTimerSettings(bytes), std::optional<TimerSettings>(s));
    }

    void readingRules()
    {
        // The colour has no padding, flags carry spaces and mixed case, 1 and 0 stand as flags,
        // and there is an eleventh value; all of this must still read.
        const QByteArray hand
            = "16711680\r\n true \r\nFALSE\r\n1\r\n0\r\nfalse\r\nFalse,False\r\nFalse\r\nTrue\r\nFalse\r\n"
              "a twelfth line\r\n";
        const auto s = ReadTimerSettings(hand);
        QVERIFY(s);
        QCOMPARE(s->BackColor, 16711680);
        QVERIFY(IsSet(s->Minutes));
        QVERIFY(!IsSet(s->Seconds));
        QVERIFY(IsSet(s->Warning));
        QVERIFY(!IsSet(s->Buzzer));
        QVERIFY(IsSet(s->SoundOn));
        // Written back, the flags take their usual form and the extra line goes.
        QCOMPARE(WriteTimerSettings(*s), kShipped);
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        // lastIndexOf finds the start of the eleventh value, so left() keeps only ten values.
        QTest::newRow("ten values") << kShipped.left(kShipped.lastIndexOf("False"));
        QTest::newRow("colour as text") << QByteArray(kShipped).replace(" 16711680 ", "blue");
        // This pattern occurs once, at the first three flags, so only the first flag becomes
        // "yes".
        QTest::newRow("flag neither word nor number")
            << QByteArray(kShipped).replace("\r\nTrue\r\nFalse\r\nTrue", "\r\nyes\r\nFalse\r\nTrue");
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, file);
        // Each row must give an empty optional, not a record filled with defaults.
        QVERIFY(!ReadTimerSettings(file));
    }
};

QTEST_APPLESS_MAIN(TestTimerSettingsFormat)
#include "tst_timersettingsformat.moc"
