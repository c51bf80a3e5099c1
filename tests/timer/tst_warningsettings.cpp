// The warning colour's own small file: written and read back, refused when
// damaged, and when the colour shows.
#include "warningsettings.h"

#include <QTest>

class TestWarningSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesThreeLinesAndReadsThemBack()
    {
        const WarningSettings usual;
        // A default record writes the switch, the seconds and the colour, the two numbers each
        // padded with a space on both sides.
        QCOMPARE(WriteWarningSettings(usual), QByteArray("False\r\n 10 \r\n 255 \r\n"));
        // A colour with its top bit set is negative as qint32 and must still survive the round
        // trip.
        const WarningSettings chosen{true, 30, qint32(0x80000012)}; // a system colour
        QCOMPARE(ReadWarningSettings(WriteWarningSettings(chosen)), chosen);
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no colour") << QByteArray("True\r\n10\r\n");
        QTest::newRow("not a switch") << QByteArray("Maybe\r\n10\r\n255\r\n");
        // The seconds are range-checked: 0 and 100 are refused, while 10 and 30 read.
        QTest::newRow("no seconds") << QByteArray("True\r\n0\r\n255\r\n");
        QTest::newRow("too many seconds") << QByteArray("True\r\n100\r\n255\r\n");
        QTest::newRow("text for the colour") << QByteArray("True\r\n10\r\nred\r\n");
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(ReadWarningSettings(bytes), std::nullopt);
    }

    void showsForTheLastSeconds_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<double>("left");
        QTest::addColumn<bool>("shows");
        // With a 10-second warning, it shows while 1 to 10 seconds are left: not at 11, not at 0,
        // and never when switched off.
        QTest::newRow("off") << false << 5.0 << false;
        QTest::newRow("last second") << true << 1.0 << true;
        QTest::newRow("first warned second") << true << 10.0 << true;
        QTest::newRow("before the warning") << true << 11.0 << false;
        QTest::newRow("at the end") << true << 0.0 << false;
    }
    void showsForTheLastSeconds()
    {
        QFETCH(bool, on);
        QFETCH(double, left);
        QFETCH(bool, shows);
        // Only the switch and the seconds left vary between rows; the seconds setting stays at 10
        // and the colour at 255.
        QCOMPARE(ShowsWarning(WarningSettings{on, 10, 255}, left), shows);
    }
};

QTEST_MAIN(TestWarningSettings)
#include "tst_warningsettings.moc"
