// Reading typed numbers (whole, or to the half point), the percentage
// formula (whole, or to one decimal) and the text forms of both.
#include "numbers.h"
#include "textfields.h"

#include <QLocale>
#include <QTest>

using Int16 = std::optional<qint16>;
// Registers the optional with Qt's meta-type system so it can be a data column; an empty value
// means the text does not fit in 16 bits.
Q_DECLARE_METATYPE(Int16)

class TestNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Int16>("expected");
        QTest::newRow("plain") << "8" << Int16(8);
        // Text that holds no number reads as 0 rather than failing; only values outside 16 bits
        // give an empty result.
        QTest::newRow("empty box") << "" << Int16(0);
        QTest::newRow("cleared box") << " " << Int16(0);
        QTest::newRow("letters") << "abc" << Int16(0);
        QTest::newRow("letters after") << "12abc" << Int16(12);
        // Halves round to even: 12.5 gives 12, 13.5 gives 14.
        QTest::newRow("half down to even") << "12.5" << Int16(12);
        QTest::newRow("half up to even") << "13.5" << Int16(14);
        QTest::newRow("2.5") << "2.5" << Int16(2);
        QTest::newRow("below half") << "7.49" << Int16(7);
        QTest::newRow("negative") << "-7" << Int16(-7);
        QTest::newRow("plus sign") << "+3" << Int16(3);
        // Blanks, tabs and line feeds are skipped even between digits, while a carriage return
        // ends the number.
        QTest::newRow("blanks inside") << " 1 2" << Int16(12);
        QTest::newRow("tab and line feed") << "\t5\n0" << Int16(50);
        QTest::newRow("carriage return stops") << "5\r0" << Int16(5);
        QTest::newRow("hex") << "&H10" << Int16(16);
        // Hexadecimal is taken as 16 bits, so FFFF wraps to -1 instead of overflowing.
        QTest::newRow("hex 16-bit wraps") << "&HFFFF" << Int16(-1);
        QTest::newRow("octal") << "&O17" << Int16(15);
        QTest::newRow("exponent") << "1.5E1" << Int16(15);
        QTest::newRow("bare exponent letter") << "3e" << Int16(3);
        QTest::newRow("fraction only") << ".5" << Int16(0);
        QTest::newRow("currency sign") << "$5" << Int16(0);
        // A comma ends the number, so "1,000" reads as 1.
        QTest::newRow("thousands separator") << "1,000" << Int16(1);
        QTest::newRow("largest") << "32767" << Int16(32767);
        QTest::newRow("smallest") << "-32768" << Int16(-32768);
        QTest::newRow("too large") << "40000" << Int16();
        // 32767.5 rounds to the even 32768, which no longer fits.
        QTest::newRow("rounds out of range") << "32767.5" << Int16();
        QTest::newRow("too small") << "-40000" << Int16();
        QTest::newRow("huge exponent") << "1E400" << Int16();
        QTest::newRow("huge digits") << QString(400, QLatin1Char('9')) << Int16();
        // Results too small to show, such as 1e-400, read as 0, while too large ones such as
        // 0.001e400, which is 1e397, give nothing.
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

    // Halves round up here, not to even as in ReadWholeNumber: 8 with 3 wrong is 62.5 and gives
    // 63, 200 with 1 wrong is 99.5 and gives 100.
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
        // (8 − 12) / 8 is -50, still a valid percentage; 1 with 400 wrong is -39900, beyond 16
        // bits, so it gives nothing.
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
        // signForm puts a blank where a minus sign would go, so signed and unsigned numbers line
        // up; plainForm adds nothing.
        QCOMPARE(textfields::signForm(7), QStringLiteral(" 7"));
        QCOMPARE(textfields::signForm(0), QStringLiteral(" 0"));
        QCOMPARE(textfields::signForm(-50), QStringLiteral("-50"));
        QCOMPARE(textfields::plainForm(7), QStringLiteral("7"));
        QCOMPARE(textfields::plainForm(-50), QStringLiteral("-50"));
    }

    // With half points a count is read to the nearest half, the decimal
    // point written as a point or, in a locale that writes decimals with a
    // comma, as a comma; without them exactly as ReadWholeNumber.
    void readPoints_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("halves");
        // A double column cannot be empty, so -1000000 is used here for a failed read.
        QTest::addColumn<double>("expected"); // -1000000: nothing
        QTest::newRow("whole") << "en_US"
                               << "8" << true << 8.0;
        QTest::newRow("a half") << "en_US"
                                << "2.5" << true << 2.5;
        QTest::newRow("2.5 without halves") << "en_US"
                                            << "2.5" << false << 2.0;
        QTest::newRow("37.5 of 40") << "en_US"
                                    << "37.5" << true << 37.5;
        // 2.3 is counted in half points and goes to the nearest half, 2.5; 2.25 lies between 4 and
        // 5 half points and goes to the even 4, that is 2.0; 2.75 goes to 6, that is 3.0.
        QTest::newRow("to the nearest half") << "en_US"
                                             << "2.3" << true << 2.5;
        QTest::newRow("a quarter to even halves") << "en_US"
                                                  << "2.25" << true << 2.0;
        QTest::newRow("three quarters to even halves") << "en_US"
                                                       << "2.75" << true << 3.0;
        QTest::newRow("negative half") << "en_US"
                                       << "-0.5" << true << -0.5;
        QTest::newRow("letters after") << "en_US"
                                       << "4.5 wrong" << true << 4.5;
        QTest::newRow("empty") << "en_US"
                               << "" << true << 0.0;
        // In a locale that writes decimals with a point, a comma ends the number, so "2,5" reads
        // as 2.
        QTest::newRow("comma in a point locale stops") << "en_US"
                                                       << "2,5" << true << 2.0;
        QTest::newRow("comma in a comma locale") << "es_ES"
                                                 << "2,5" << true << 2.5;
        QTest::newRow("point in a comma locale") << "es_ES"
                                                 << "2.5" << true << 2.5;
        QTest::newRow("comma without halves") << "es_ES"
                                              << "2,5" << false << 2.0;
        QTest::newRow("largest") << "en_US"
                                 << "32767" << true << 32767.0;
        // With halves the range is still that of a 16-bit whole number, so 32767.5 fails.
        QTest::newRow("largest and a half") << "en_US"
                                            << "32767.5" << true << -1000000.0;
        QTest::newRow("smallest") << "en_US"
                                  << "-32768" << true << -32768.0;
        QTest::newRow("too large") << "en_US"
                                   << "40000" << true << -1000000.0;
    }
    void readPoints()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, halves);
        QFETCH(double, expected);
        // The locale is set back to C before any check, because a failing QCOMPARE returns at once
        // and would otherwise leave the locale changed for later rows.
        QLocale::setDefault(QLocale(locale));
        const auto read = ReadPoints(text, halves);
        QLocale::setDefault(QLocale::c());
        if (expected == -1000000.0)
            QVERIFY(!read);
        else
            QCOMPARE(read.value_or(Points{-1}).value(), expected);
    }

    // The whole percentage is PercentForWrong's, halves or not; the tenths
    // round the same way, exact halves up.
    void percentFor_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("wrong");
        QTest::addColumn<int>("whole");
        QTest::addColumn<QString>("decimals");
        QTest::newRow("8/1") << 8.0 << 1.0 << 88 << "87.5";
        QTest::newRow("3/1") << 3.0 << 1.0 << 67 << "66.7";
        QTest::newRow("7/1") << 7.0 << 1.0 << 86 << "85.7";
        QTest::newRow("8/9: beyond the total") << 8.0 << 9.0 << -12 << "-12.5";
        QTest::newRow("none wrong") << 8.0 << 0.0 << 100 << "100.0";
        QTest::newRow("all wrong") << 8.0 << 8.0 << 0 << "0.0";
        // 179 of 200 is exactly 89.5: the whole percentage rounds up to 90 and the tenths show
        // 89.5.
        QTest::newRow("200/21: 89.5 lettered as 90") << 200.0 << 21.0 << 90 << "89.5";
        // 37.5 of 40 is 93.75, shown as 93.8 in tenths and 94 as a whole number.
        QTest::newRow("40/2.5") << 40.0 << 2.5 << 94 << "93.8";
        QTest::newRow("25/2.5") << 25.0 << 2.5 << 90 << "90.0";
        QTest::newRow("37.5/0.5") << 37.5 << 0.5 << 99 << "98.7";
        // 1999 of 2000 is 99.95, which rounds up to 100.0; 799 of 800 is 99.875, which gives 99.9.
        QTest::newRow("tenths half up: 2000/1") << 2000.0 << 1.0 << 100 << "100.0";
        QTest::newRow("tenths half up: 800/1") << 800.0 << 1.0 << 100 << "99.9";
    }
    void percentFor()
    {
        QFETCH(double, total);
        QFETCH(double, wrong);
        QFETCH(int, whole);
        QFETCH(QString, decimals);
        // Points holds half points, so each value is doubled: 37.5 becomes Points{75}.
        const auto p = PercentFor(Points{qint32(total * 2)}, Points{qint32(wrong * 2)});
        QVERIFY(p);
        QCOMPARE(int(p->whole), whole);
        QCOMPARE(PercentText(*p, true, QStringLiteral(".")), decimals);
        QCOMPARE(PercentText(*p, false, QStringLiteral(".")), QString::number(whole));
        // PercentForWrong only takes whole numbers, so the cross-check is limited to rows with no
        // halves.
        if (total == int(total) && wrong == int(wrong))
            QCOMPARE(PercentForWrong(qint16(total), qint16(wrong)), Int16(p->whole));
        QVERIFY(!PercentFor(Points::Whole(1), Points::Whole(400)));
    }

    void pointTexts()
    {
        const QString point = QStringLiteral(",");
        QCOMPARE(PointsText(Points{75}, point), QStringLiteral("37,5"));
        QCOMPARE(PointsText(Points{-1}, point), QStringLiteral("-0,5"));
        QCOMPARE(PointsText(Points::Whole(-7), point), QStringLiteral("-7"));
        // SignPosition adds a leading blank unless the text already starts with a minus.
        QCOMPARE(SignPosition(QStringLiteral("2.5")), QStringLiteral(" 2.5"));
        QCOMPARE(SignPosition(QStringLiteral("-12.5")), QStringLiteral("-12.5"));
    }
};

// No QApplication is created, since none of these tests needs widgets.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
