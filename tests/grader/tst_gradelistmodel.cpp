// The grade list as a model: rows worked out as they are asked for, in
// both column layouts, shown, plain and for a screen reader; and its text
// forms for the clipboard and CSV, with the options too.
#include "gradelistmodel.h"
#include "gradelisttext.h"

#include <QTest>

namespace {
// Reads each column of row r in the display role, so rows are compared exactly as the view shows
// them, including the blank before each figure.
QStringList row(const GradeListModel &m, int r)
{
    QStringList cells;
    for (int c = 0; c < m.columnCount(); ++c)
        cells << m.index(r, c).data().toString();
    return cells;
}
// The grader window's three-column layout; the card layout in the tests below passes true instead
// of false and gets a fourth, leading column that repeats the total on every row.
GradeListModel graderList()
{
    return GradeListModel({{QStringLiteral("WRG"), Qt::AlignLeft},
                           {QStringLiteral("GRD"), Qt::AlignHCenter},
                           {QStringLiteral("LTR"), Qt::AlignHCenter}},
                          false);
}
// Builds the rows for a whole-number total, with the default scale and options unless the test
// gives its own.
GradeRows rows(int total, const LetterGradeScale &scale = DefaultScale(), const GradeOptions &options = {})
{
    return GradeRows(Points::Whole(total), options, scale);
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
        list.fill(rows(8));
        card.fill(rows(8));
        // Eight problems give eight rows, one for each count of wrong answers from 1 to 8; row 0
        // is 1 wrong: 7/8 = 87.5, shown as 88.
        QCOMPARE(list.rowCount(), 8);
        QCOMPARE(row(list, 0), (QStringList{" 1", " 88", "B"}));
        QCOMPARE(row(list, 7), (QStringList{" 8", " 0", "F"}));
        // Card row 2 is 3 wrong of 8: 5/8 = 62.5, shown as 63, a D; the total column and the
        // letter have no leading blank.
        QCOMPARE(row(card, 2), (QStringList{"8", " 3", " 63", "D"}));
        QCOMPARE(card.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Letter Grade"));
        // Centred columns centre their cells; a left column keeps the view's default.
        QCOMPARE(list.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        // A left column returns no alignment at all, so the view's own default applies.
        QVERIFY(!list.index(0, 0).data(Qt::TextAlignmentRole).isValid());
    }

    void largestTotalAndEmptyLists()
    {
        GradeListModel list = graderList();
        // The largest total tested fills 32767 rows; the last, index 32766, is every answer wrong,
        // and the index one past it is invalid.
        list.fill(rows(32767));
        QCOMPARE(list.rowCount(), 32767);
        QCOMPARE(row(list, 32766), (QStringList{" 32767", " 0", "F"}));
        QVERIFY(!list.index(32767, 0).isValid());
        // A total of zero or below gives an empty list rather than an error, and clear() empties a
        // filled list.
        for (int none : {0, -3}) {
            list.fill(rows(none));
            QCOMPARE(list.rowCount(), 0);
        }
        list.fill(rows(8));
        list.clear();
        QCOMPARE(list.rowCount(), 0);
    }

    // Shown, a figure has a blank where its sign would stand; to another
    // program and to a screen reader it is plain.
    void plainFormsAndTheOptions()
    {
        GradeListModel card({{QStringLiteral("Problems"), Qt::AlignLeft},
                             {QStringLiteral("Wrong"), Qt::AlignHCenter},
                             {QStringLiteral("Grade"), Qt::AlignHCenter},
                             {QStringLiteral("Letter Grade"), Qt::AlignHCenter}},
                            true);
        // Points{75} with every option on gives 37.5 problems in half steps from 0 to 37.5 wrong,
        // hence 76 rows; row 2 is 1 wrong: 36.5/37.5 = 97.33, shown with one decimal as 97.3.
        card.fill(GradeRows(Points{75}, {true, true, true}, DefaultScale()));
        QCOMPARE(card.rowCount(), 76);
        QCOMPARE(row(card, 0), (QStringList{"37.5", " 0", " 100.0", "A"}));
        QCOMPARE(row(card, 2), (QStringList{"37.5", " 1", " 97.3", "A"}));
        QCOMPARE(row(card, 75), (QStringList{"37.5", " 37.5", " 0.0", "F"}));
        for (int role : {int(Qt::EditRole), int(Qt::AccessibleTextRole)})
            QCOMPARE(card.index(2, 2).data(role).toString(), QStringLiteral("97.3"));
        QCOMPARE(card.index(2, 3).data(Qt::AccessibleTextRole).toString(), QStringLiteral("A"));
        // A cell has no tooltip.
        QVERIFY(!card.index(2, 2).data(Qt::ToolTipRole).isValid());
    }

    void textForms()
    {
        GradeListModel list = graderList();
        LetterGradeScale scale = DefaultScale();
        scale[0].LetterGrade = QStringLiteral("A, \"top\"");
        scale[1].LetterGrade = QStringLiteral(" B");
        list.fill(rows(2, scale));
        // Rows as tabs drop the display blank; with 2 problems, 1 wrong is 50 and 2 wrong is 0,
        // both F.
        QCOMPARE(RowAsTabs(list, 1), QStringLiteral("2\t0\tF"));
        QCOMPARE(RowsAsTabs(list), QStringLiteral("WRG\tGRD\tLTR\n1\t50\tF\n2\t0\tF\n"));
        list.fill(rows(20, scale)); // 1 wrong: 95, 2 wrong: 90 (A), 3 wrong: 85 (B)
        const QByteArray csv = ListAsCsv(list);
        // The CSV starts with the UTF-8 byte order mark, ends lines with CR LF, and quotes a cell
        // with a comma, doubling its quotes.
        QVERIFY(csv.startsWith("\xEF\xBB\xBFWRG,GRD,LTR\r\n1,95,\"A, \"\"top\"\"\"\r\n"));
        // A letter with a leading blank is quoted too, so the blank survives a reader.
        QVERIFY(csv.contains("\r\n3,85,\" B\"\r\n"));
        QVERIFY(csv.endsWith("\r\n20,0,F\r\n"));
        list.fill(rows(8, scale, {true, true, true}));
        // With every option on for 8 problems, the row for 0 wrong comes first (100.0), then 0.5
        // wrong: 7.5/8 = 93.75, written as 93.8.
        QVERIFY(ListAsCsv(list).contains("\r\n0,100.0,\"A, \"\"top\"\"\"\r\n0.5,93.8,\"A, \"\"top\"\"\"\r\n"));
    }
};

// The model and its text forms are tested without any QApplication.
QTEST_APPLESS_MAIN(TestGradeListModel)
#include "tst_gradelistmodel.moc"
