// The grading options file: every combination written and read back, the
// file as it stands, and texts that are not an options file.
#include "gradeoptions.h"

#include <QTest>

class TestGradeOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip()
    {
        QCOMPARE(WriteGradeOptions({}), QByteArray("False\r\nFalse\r\nFalse\r\n"));
        QCOMPARE(WriteGradeOptions({true, false, true}), QByteArray("True\r\nFalse\r\nTrue\r\n"));
        for (int bits = 0; bits < 8; ++bits) {
            const GradeOptions options{bool(bits & 1), bool(bits & 2), bool(bits & 4)};
            QCOMPARE(ReadGradeOptions(WriteGradeOptions(options)), std::optional(options));
        }
        // Written by hand: any letter case, no final line end.
        QCOMPARE(ReadGradeOptions("true\r\nFALSE\r\nTrue"), std::optional(GradeOptions{true, false, true}));
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("two lines") << QByteArray("True\r\nTrue\r\n");
        QTest::newRow("a word") << QByteArray("True\r\nYes\r\nFalse\r\n");
        QTest::newRow("a number") << QByteArray("1\r\n0\r\n0\r\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\x10", 3);
    }
    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!ReadGradeOptions(bytes));
    }
};

QTEST_APPLESS_MAIN(TestGradeOptions)
#include "tst_gradeoptions.moc"
