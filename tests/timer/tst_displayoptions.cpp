// The display options' own small file: overtime and the time at a glance,
// written and read back, read generously, and refused when damaged.
#include "displayoptions.h"

#include <QTest>

class TestDisplayOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesTwoLinesAndReadsThemBack()
    {
        // Default options write overtime off and no glance; each value sits on its own line ending
        // in CR LF.
        QCOMPARE(WriteDisplayOptions(DisplayOptions{}), QByteArray("False\r\nOff\r\n"));
        QCOMPARE(WriteDisplayOptions(DisplayOptions{true, Glance::Ring}), QByteArray("True\r\nRing\r\n"));
        // Every glance with both overtime settings goes through writing and reading and comes back
        // unchanged, six cases in all.
        for (Glance g : {Glance::Off, Glance::Ring, Glance::Bar})
            for (bool overtime : {false, true})
                QCOMPARE(ReadDisplayOptions(WriteDisplayOptions({overtime, g})), (DisplayOptions{overtime, g}));
        // Reading trims spaces, ignores letter case and skips anything after the second line.
        QCOMPARE(ReadDisplayOptions(" true \r\n BAR \r\nmore\r\n"), (DisplayOptions{true, Glance::Bar}));
        // A bare LF also ends a line, and 1 counts as on.
        QCOMPARE(ReadDisplayOptions("1\nring\n"), (DisplayOptions{true, Glance::Ring}));
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no glance") << QByteArray("True\r\n");
        QTest::newRow("not a switch") << QByteArray("Maybe\r\nRing\r\n");
        QTest::newRow("no such glance") << QByteArray("True\r\nCircle\r\n");
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        // A damaged file reads as no options at all, rather than as defaults.
        QCOMPARE(ReadDisplayOptions(bytes), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestDisplayOptions)
#include "tst_displayoptions.moc"
