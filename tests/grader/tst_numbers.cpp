// Reading typed numbers, the percentage formula and the rows of a grade list.
#include "graderows.h"
#include "numbers.h"
#include "textfields.h"

#include <QTest>

using Int16 = std::optional<qint16>;
Q_DECLARE_METATYPE(Int16)

class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Int16>("expected");
        QTest::newRow("plain") << "8" << Int16(8);
        QTest::newRow("empty box") << "" << Int16(0);
        QTest::newRow("cleared box") << " " << Int16(0);
        QTest::newRow("letters") << "abc" << Int16(0);
        QTest::newRow("letters after") << "12abc" << Int16(12);
        QTest::newRow("half down to even") << "12.5" << Int16(12);
        QTest::newRow("half up to even") << "13.5" << Int16(14);
        QTest::newRow("2.5") << "2.5" << Int16(2);
        QTest::newRow("below half") << "7.49" << Int16(7);
        QTest::newRow("negative") << "-7" << Int16(-7);
        QTest::newRow("plus sign") << "+3" << Int16(3);
        QTest::newRow("blanks inside") << " 1 2" << Int16(12);
        QTest::newRow("tab and line feed") << "\t5\n0" << Int16(50);
        QTest::newRow("carriage return stops") << "5\r0" << Int16(5);
        QTest::newRow("hex") << "&H10" << Int16(16);
        QTest::newRow("hex 16-bit wraps") << "&HFFFF" << Int16(-1);
        QTest::newRow("octal") << "&O17" << Int16(15);
        QTest::newRow("exponent") << "1.5E1" << Int16(15);
        QTest::newRow("bare exponent letter") << "3e" << Int16(3);
        QTest::newRow("fraction only") << ".5" << Int16(0);
        QTest::newRow("currency sign") << "$5" << Int16(0);
        QTest::newRow("thousands separator") << "1,000" << Int16(1);
        QTest::newRow("largest") << "32767" << Int16(32767);
        QTest::newRow("smallest") << "-32768" << Int16(-32768);
        QTest::newRow("too large") << "40000" << Int16();
        QTest::newRow("rounds out of range") << "32767.5" << Int16();
        QTest::newRow("too small") << "-40000" << Int16();
        QTest::newRow("huge exponent") << "1E400" << Int16();
        QTest::newRow("huge digits") << QString(400, QLatin1Char('9')) << Int16();
        QTest::newRow("tiny exponent") << "1e-400" << Int16(0);
        QTest::newRow("tiny negative") << "-1e-400" << Int16(0);
        QTest::newRow("tiny digits") << "0." + QString(400, QLatin1Char('0')) + "1" << Int16(0);
        QTest::newRow("large digits, tiny exponent") << "123e-500" << Int16(0);
        QTest::newRow("tiny digits, large exponent") << "0.001e400" << Int16();
    }
    void readWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(Int16, expected);
        QCOMPARE(ReadWholeNumber(text), expected);
    }

    void percentForWrong_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<Int16>("expected");
        const int eight[] = {88, 75, 63, 50, 38, 25, 13, 0};
        for (int w = 1; w <= 8; ++w)
            QTest::addRow("8/%d", w) << 8 << w << Int16(eight[w - 1]);
        const int seven[] = {86, 71, 57, 43, 29, 14, 0};
        for (int w = 1; w <= 7; ++w)
            QTest::addRow("7/%d", w) << 7 << w << Int16(seven[w - 1]);
        QTest::newRow("3/1") << 3 << 1 << Int16(67);
        QTest::newRow("3/2") << 3 << 2 << Int16(33);
        QTest::newRow("200/1") << 200 << 1 << Int16(100);
        QTest::newRow("200/2") << 200 << 2 << Int16(99);
        QTest::newRow("200/3") << 200 << 3 << Int16(99);
        QTest::newRow("none wrong") << 8 << 0 << Int16(100);
        QTest::newRow("more wrong than problems") << 8 << 12 << Int16(-50);
        QTest::newRow("beyond a whole percentage") << 1 << 400 << Int16();
        QTest::newRow("negative wrong beyond") << 1 << -400 << Int16();
    }
    void percentForWrong()
    {
        QFETCH(int, total);
        QFETCH(int, wrong);
        QFETCH(Int16, expected);
        QCOMPARE(PercentForWrong(qint16(total), qint16(wrong)), expected);
    }

    void textForms()
    {
        QCOMPARE(textfields::signForm(7), QStringLiteral(" 7"));
        QCOMPARE(textfields::signForm(0), QStringLiteral(" 0"));
        QCOMPARE(textfields::signForm(-50), QStringLiteral("-50"));
        QCOMPARE(textfields::plainForm(7), QStringLiteral("7"));
        QCOMPARE(textfields::plainForm(-50), QStringLiteral("-50"));
    }

    void gradeRows()
    {
        const GradeRow third = GradeRowFor(8, 3, DefaultScale());
        QCOMPARE(third.wrong, qint16(3));
        QCOMPARE(third.percent, qint16(63));
        QCOMPARE(third.letter, std::optional<QString>(QStringLiteral("D")));
        const GradeRow last = GradeRowFor(8, 8, DefaultScale());
        QCOMPARE(last.percent, qint16(0));
        QCOMPARE(last.letter, std::optional<QString>(QStringLiteral("F")));
        QCOMPARE(GradeRowFor(1, 1, DefaultScale()).percent, qint16(0));
        // A percentage that no line covers leaves the letter cell empty.
        LetterGradeScale partial{};
        partial[0] = {50, 100, QStringLiteral("P")};
        QCOMPARE(GradeRowFor(4, 4, partial).letter, std::optional<QString>());
    }
};

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
