// The grade list as a model: rows worked out as they are asked for, in
// both column layouts, lettered from the scale as it was when filled; and
// its text forms for the clipboard and CSV.
#include "gradelistmodel.h"
#include "gradelisttext.h"

#include <QTest>

namespace {
QStringList row(const GradeListModel &m, int r)
{
    QStringList cells;
    for (int c = 0; c < m.columnCount(); ++c)
        cells << m.index(r, c).data().toString();
    return cells;
}
GradeListModel graderList()
{
    return GradeListModel({{QStringLiteral("WRG"), Qt::AlignLeft},
                           {QStringLiteral("GRD"), Qt::AlignHCenter},
                           {QStringLiteral("LTR"), Qt::AlignHCenter}},
                          false);
}
} // namespace

class TestGradeListModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsOfBothLayouts()
    {
        GradeListModel list = graderList();
        GradeListModel card({{QStringLiteral("Problems"), Qt::AlignLeft},
                             {QStringLiteral("Wrong"), Qt::AlignHCenter},
                             {QStringLiteral("Grade"), Qt::AlignHCenter},
                             {QStringLiteral("Letter Grade"), Qt::AlignHCenter}},
                            true);
        list.fill(8, DefaultScale());
        card.fill(8, DefaultScale());
        QCOMPARE(list.rowCount(), 8);
        QCOMPARE(row(list, 0), (QStringList{" 1", " 88", "B"}));
        QCOMPARE(row(list, 7), (QStringList{" 8", " 0", "F"}));
        QCOMPARE(row(card, 2), (QStringList{"8", " 3", " 63", "D"}));
        QCOMPARE(card.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Letter Grade"));
        // Centred columns centre their cells; a left column keeps the view's default.
        QCOMPARE(list.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        QVERIFY(!list.index(0, 0).data(Qt::TextAlignmentRole).isValid());
    }

    void largestTotalAndEmptyLists()
    {
        GradeListModel list = graderList();
        list.fill(32767, DefaultScale());
        QCOMPARE(list.rowCount(), 32767);
        QCOMPARE(row(list, 32766), (QStringList{" 32767", " 0", "F"}));
        QVERIFY(!list.index(32767, 0).isValid());
        for (qint16 none : {qint16(0), qint16(-3)}) {
            list.fill(none, DefaultScale());
            QCOMPARE(list.rowCount(), 0);
        }
        list.fill(8, DefaultScale());
        list.clear();
        QCOMPARE(list.rowCount(), 0);
    }

    // A scale changed after the list was filled shows only when it is
    // filled again, as rows written out once would.
    void lettersAreThoseOfTheFill()
    {
        GradeListModel list = graderList();
        LetterGradeScale scale = DefaultScale();
        list.fill(8, scale);
        scale[1].LetterGrade = QStringLiteral("Good");
        QCOMPARE(row(list, 0)[2], QStringLiteral("B"));
        list.fill(8, scale);
        QCOMPARE(row(list, 0)[2], QStringLiteral("Good"));
    }

    void textForms()
    {
        GradeListModel list = graderList();
        LetterGradeScale scale = DefaultScale();
        scale[0].LetterGrade = QStringLiteral("A, \"top\"");
        scale[1].LetterGrade = QStringLiteral(" B");
        list.fill(2, scale);
        QCOMPARE(RowAsTabs(list, 1), QStringLiteral("2\t0\tF"));
        QCOMPARE(RowsAsTabs(list), QStringLiteral("WRG\tGRD\tLTR\n1\t50\tF\n2\t0\tF\n"));
        list.fill(20, scale); // 1 wrong: 95, 2 wrong: 90 (A), 3 wrong: 85 (B)
        const QByteArray csv = ListAsCsv(list);
        QVERIFY(csv.startsWith("\xEF\xBB\xBFWRG,GRD,LTR\r\n1,95,\"A, \"\"top\"\"\"\r\n"));
        QVERIFY(csv.contains("\r\n3,85,\" B\"\r\n"));
        QVERIFY(csv.endsWith("\r\n20,0,F\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestGradeListModel)
#include "tst_gradelistmodel.moc"
