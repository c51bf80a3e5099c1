// The grader settings file: its exact bytes and its reading rules.
#include "gradesettingsformat.h"

#include <QTest>

namespace {
// The default file has a colour line, then three lines per scale line: first bound, second bound,
// letter. Numbers are written with a space before and after, and every line ends in CRLF. The ten
// unused lines are 0, 0 and an empty letter, which makes 1 + 15 × 3 = 46 lines.
QByteArray defaultFile()
{
    QByteArray f = " 16711680 \r\n 90 \r\n 100 \r\nA\r\n 80 \r\n 89 \r\nB\r\n 70 \r\n 79 \r\nC\r\n"
                   " 60 \r\n 69 \r\nD\r\n 0 \r\n 59 \r\nF\r\n";
    for (int i = 5; i < 15; ++i)
        f += " 0 \r\n 0 \r\n\r\n";
    return f;
}
} // namespace

class TestGradeSettingsFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesExactBytes()
    {
        const QByteArray bytes = WriteGradeSettings({16711680, DefaultScale()});
        QCOMPARE(bytes, defaultFile());
        QCOMPARE(bytes.count("\r\n"), 46);
    }

    void negativeNumbersAndSystemColours()
    {
        // 0x8000000F does not fit a positive qint32, so it is stored and written as -2147483633. A
        // negative number has its minus where a positive one has its leading space, as the -5
        // bound shows.
        GradeSettings s{qint32(0x8000000F), DefaultScale()};
        s.scale[4].FirstGrade = -5;
        const QByteArray bytes = WriteGradeSettings(s);
        QVERIFY(bytes.startsWith("-2147483633 \r\n"));
        QVERIFY(bytes.contains("\r\n-5 \r\n 59 \r\nF\r\n"));
        const auto back = ReadGradeSettings(bytes);
        QVERIFY(back);
        QCOMPARE(back->backColor, qint32(0x8000000F));
        QCOMPARE(back->scale, s.scale);
    }

    void readsWhatItWrites_data()
    {
        // Each letter must both be reported as able to survive the file and come back unchanged:
        // empty, with inner, leading or trailing blanks, with a comma, a euro sign or an inner
        // quote.
        QTest::addColumn<QString>("letter");
        QTest::newRow("plain") << "B+";
        QTest::newRow("empty") << "";
        QTest::newRow("inner blank") << "Very Good";
        QTest::newRow("comma") << "A, well done";
        QTest::newRow("leading blank") << " A";
        QTest::newRow("trailing blank") << "A ";
        QTest::newRow("code page") << QStringLiteral("Sehr gut \u20ac");
        QTest::newRow("inner quote") << "5\" star";
    }
    void readsWhatItWrites()
    {
        QFETCH(QString, letter);
        GradeSettings s{RgbValueForTest(), DefaultScale()};
        s.scale[2].LetterGrade = letter;
        QVERIFY(LetterSurvivesFile(letter));
        const auto back = ReadGradeSettings(WriteGradeSettings(s));
        QVERIFY(back);
        QCOMPARE(back->scale, s.scale);
    }

    // A letter no line form can carry is written so that the rest of the
    // file stays in step; the letter dialog refuses such letters.
    void uncarriableLetterKeepsFileInStep()
    {
        GradeSettings s{0, DefaultScale()};
        s.scale[0].LetterGrade = QStringLiteral(" \"A\"");
        s.scale[1].LetterGrade = QStringLiteral("two\r\nlines");
        QVERIFY(!LetterSurvivesFile(s.scale[0].LetterGrade));
        QVERIFY(!LetterSurvivesFile(s.scale[1].LetterGrade));
        QVERIFY(!LetterSurvivesFile(QStringLiteral("\u4e00")));
        const auto back = ReadGradeSettings(WriteGradeSettings(s));
        QVERIFY(back);
        for (int i = 2; i < kScaleLines; ++i)
            QCOMPARE(back->scale[i], s.scale[i]);
    }

    void readingRules_data()
    {
        // Every variant must read as the default file. Blanks may be absent, line ends may be LF
        // alone, and trailing lines are ignored. The first three values may share a line separated
        // by commas, and a letter may be quoted.
        QTest::addColumn<QByteArray>("file");
        QByteArray bare = defaultFile();
        bare.replace(" ", "");
        QTest::newRow("no blanks (hand-written)") << bare;
        QByteArray lf = defaultFile();
        lf.replace("\r\n", "\n");
        QTest::newRow("line feeds only") << lf;
        QTest::newRow("extra lines ignored") << defaultFile() + "extra\r\n 12 \r\n";
        QByteArray commas = defaultFile();
        commas.replace(" 16711680 \r\n 90 \r\n 100 \r\n", "16711680, 90, 100\r\n");
        QTest::newRow("commas between values") << commas;
        QByteArray quoted = defaultFile();
        quoted.replace("\r\nA\r\n", "\r\n\"A\"\r\n");
        QTest::newRow("quoted letter") << quoted;
        // Numbers read as typed numbers are: decimals, halves to even, &H.
        QByteArray typed = defaultFile();
        // These forms must read as the same defaults. &HFF0000 is 16711680 and &H50 is 80. 89.5
        // goes to the even 90, 89.49 to 89 and 59.49 to 59. 100.0 and 0.0 read as whole numbers.
        typed.replace(" 16711680 \r\n 90 \r\n 100 \r\n", "&HFF0000\r\n89.5\r\n 100.0 \r\n");
        typed.replace(" 80 \r\n 89 \r\n", "&H50\r\n89.49\r\n");
        typed.replace(" 0 \r\n 59 \r\n", "0.0\r\n 59.49 \r\n");
        QTest::newRow("typed number forms") << typed;
    }
    void readingRules()
    {
        QFETCH(QByteArray, file);
        const auto s = ReadGradeSettings(file);
        QVERIFY(s);
        QCOMPARE(s->backColor, 16711680);
        QCOMPARE(s->scale, DefaultScale());
    }

    void damagedFiles_data()
    {
        // Rejected inputs: an empty file, the first 60 bytes only, a word for a number, a bound of
        // 80000, a letter one character over kMaxLetterLength, and binary bytes followed by zeros.
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short") << defaultFile().left(60);
        QByteArray text = defaultFile();
        text.replace(" 80 ", " eighty ");
        QTest::newRow("text for a number") << text;
        QByteArray big = defaultFile();
        big.replace(" 80 ", " 80000 ");
        QTest::newRow("bound too large") << big;
        QByteArray longLetter = defaultFile();
        longLetter.replace("\r\nB\r\n", "\r\n" + QByteArray(kMaxLetterLength + 1, 'B') + "\r\n");
        QTest::newRow("letter too long") << longLetter;
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0\0\0",
                                              10)
                + QByteArray(200, '\0');
    }
    void damagedFiles()
    {
        // A letter of exactly kMaxLetterLength must read. This places the "letter too long" row at
        // the limit plus one.
        QByteArray longest = defaultFile();
        longest.replace("\r\nB\r\n", "\r\n" + QByteArray(kMaxLetterLength, 'B') + "\r\n");
        QVERIFY(ReadGradeSettings(longest));
        QFETCH(QByteArray, file);
        QVERIFY(!ReadGradeSettings(file));
    }

private:
    // This colour differs from the default 16711680 used elsewhere, so a reader that fell back to
    // defaults would be caught.
    static qint32 RgbValueForTest() { return 0x00336699; }
};

QTEST_APPLESS_MAIN(TestGradeSettingsFormat)
#include "tst_gradesettingsformat.moc"
