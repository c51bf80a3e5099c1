// The letter lookup and the checks a typed scale must pass.
#include "gradescale.h"

#include <QTest>

using Letter = std::optional<QString>;
// These declarations let std::optional<QString> and ScaleTexts serve as data columns. An empty
// Letter means no scale line covers the percentage.
Q_DECLARE_METATYPE(Letter)
Q_DECLARE_METATYPE(ScaleTexts)

namespace {
// This gives each line's two bounds as the decimal text a user would type, with the letters left
// out.
ScaleTexts textsOf(const LetterGradeScale &scale)
{
    ScaleTexts t;
    for (int i = 0; i < kScaleLines; ++i)
        t[i] = {QString::number(scale[i].FirstGrade), QString::number(scale[i].SecondGrade)};
    return t;
}
} // namespace

class TestGradeScale : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void letterFor_data()
    {
        // In the default scale, A is 90–100, B 80–89, and so on down to F 0–59. The remaining
        // lines are 0–0 with no letter, yet 0 still gets F. Percentages outside 0–100 get no
        // letter.
        QTest::addColumn<int>("percent");
        QTest::addColumn<Letter>("letter");
        QTest::newRow("100") << 100 << Letter(QStringLiteral("A"));
        QTest::newRow("90") << 90 << Letter(QStringLiteral("A"));
        QTest::newRow("89") << 89 << Letter(QStringLiteral("B"));
        QTest::newRow("60") << 60 << Letter(QStringLiteral("D"));
        QTest::newRow("59") << 59 << Letter(QStringLiteral("F"));
        QTest::newRow("0 skips the empty lines") << 0 << Letter(QStringLiteral("F"));
        QTest::newRow("101") << 101 << Letter();
        QTest::newRow("negative") << -1 << Letter();
    }
    void letterFor()
    {
        QFETCH(int, percent);
        QFETCH(Letter, letter);
        QCOMPARE(LetterFor(DefaultScale(), qint16(percent)), letter);
    }

    void lowerLineWinsOverlaps()
    {
        LetterGradeScale s = DefaultScale();
        s[1].SecondGrade = 90; // shares 90 with line 0
        QCOMPARE(LetterFor(s, 90), Letter(QStringLiteral("B")));
        QCOMPARE(LetterFor(s, 91), Letter(QStringLiteral("A")));
    }

    void validate_data()
    {
        QTest::addColumn<ScaleTexts>("texts");
        QTest::addColumn<QStringList>("messages");
        const ScaleTexts defaults = textsOf(DefaultScale());
        QTest::newRow("default passes") << defaults << QStringList();

        ScaleTexts t = defaults;
        t[1].second = QStringLiteral("90");
        QTest::newRow("overlap") << t << QStringList{kOverlapMessage};
        t[1].second = QStringLiteral("88");
        QTest::newRow("gap") << t << QStringList{kGapMessage};

        t = defaults;
        t[4].first = QStringLiteral("10");
        QTest::newRow("chain ends above 1") << t << QStringList{kGapMessage};

        LetterGradeScale plus = DefaultScale();
        plus[0] = {100, 100, QStringLiteral("A+")};
        plus[1] = {90, 99, QStringLiteral("A")};
        plus[2] = {80, 89, QStringLiteral("B")};
        plus[3] = {70, 79, QStringLiteral("C")};
        plus[4] = {60, 69, QStringLiteral("D")};
        plus[5] = {10, 59, QStringLiteral("F")};
        plus[6] = {0, 9, QStringLiteral("F-")};
        QTest::newRow("numbers compared as numbers") << textsOf(plus) << QStringList();

        t = defaults;
        t[1].second = QStringLiteral("89.5");
        QTest::newRow("fraction within one point") << t << QStringList();

        t = defaults;
        t[1].second = QStringLiteral("90");
        t[3].second = QStringLiteral("65");
        QTest::newRow("two pairs, in line order") << t << QStringList{kOverlapMessage, kGapMessage};

        t = defaults;
        t[2].first = QStringLiteral("seventy");
        t[6].second = QString();
        QTest::newRow("not numbers") << t << QStringList{BadBoundMessage(2), BadBoundMessage(6)};
        t = defaults;
        t[0].second = QStringLiteral("40000");
        QTest::newRow("does not fit") << t << QStringList{BadBoundMessage(0)};
    }
    void validate()
    {
        QFETCH(ScaleTexts, texts);
        QFETCH(QStringList, messages);
        QStringList shown;
        // The callback collects every message in order. The scale passes only when there are none.
        const bool passed = ValidateScale(texts, [&](const QString &m) { shown << m; });
        QCOMPARE(shown, messages);
        QCOMPARE(passed, messages.isEmpty());
    }
};

// No application object is created; the tests call plain functions only.
QTEST_APPLESS_MAIN(TestGradeScale)
#include "tst_gradescale.moc"
