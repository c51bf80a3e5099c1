// The grade list and the single grade as values: every case the grader
// must handle, with each option off and on, and the rows of a list.
#include "gradelistmodel.h"
#include "grading.h"

#include <QLocale>
#include <QTest>

namespace {

// The letters h, d and z switch on half points, decimals and the zero row, in GradeOptions' field
// order.
GradeOptions optionsFrom(const QString &letters)
{
    return {letters.contains(QLatin1Char('h')), letters.contains(QLatin1Char('d')), letters.contains(QLatin1Char('z'))};
}

// The outcome holds its messages as C strings. They are turned into a QStringList so they compare
// with the data columns.
QStringList messages(const GradeOutcome &o)
{
    QStringList texts;
    for (const char *m : o.messages)
        texts << QLatin1String(m);
    return texts;
}

// The rows as the grader window's list shows them, each "wrong|grade|letter".
QStringList shownRows(const GradeRows &rows)
{
    // The rows are filled into the same list model the window uses. Each row is read back as its
    // three display texts joined by '|', leading spaces included.
    GradeListModel list({{QStringLiteral("WRG"), Qt::AlignLeft},
                         {QStringLiteral("GRD"), Qt::AlignHCenter},
                         {QStringLiteral("LTR"), Qt::AlignHCenter}},
                        false);
    list.fill(rows);
    QStringList out;
    for (int r = 0; r < list.rowCount(); ++r)
        out << list.index(r, 0).data().toString() + QLatin1Char('|') + list.index(r, 1).data().toString()
                + QLatin1Char('|') + list.index(r, 2).data().toString();
    return out;
}

const QString kept = QStringLiteral("(kept)"); // a box the command does not write
// kFour is every box a command can blank. kThree is all of them except the single-grade box.
const GraderBoxes kFour
    = GraderBox::SingleProblem | GraderBox::NumberMissed | GraderBox::SingleGrade | GraderBox::LetterGrade;
const GraderBoxes kThree = GraderBox::SingleProblem | GraderBox::NumberMissed | GraderBox::LetterGrade;

} // namespace

class TestGrading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // commaLocale changes the default locale, so it is reset after every slot to keep points in
    // the later formatting.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The total as read, the messages and the rows. The four boxes are
    // blanked and the grade list emptied in every case.
    void buildGradeList_data()
    {
        // Traces of the first rows: 8 gives 7/8 = 87.5, shown as 88 and B. 1 gives 0/1 = 0, F. 12
        // gives 11/12 ≈ 91.7, shown as 92. 14 gives 13/14 ≈ 92.9, shown as 93. 200 gives 199/200 =
        // 99.5, shown as 100. A total of 0, a blank or a word raises the missing message. -3 is
        // read but builds no rows, and -40000 reads as 0 with no message.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("options");
        QTest::addColumn<double>("problemTotal");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        const QStringList none;
        const QStringList missing{kMessageTotalMissing}, tooLarge{kMessageTotalTooLarge};
        QTest::newRow("8") << "8"
                           << "" << 8.0 << none << 8 << " 1| 88|B"
                           << " 8| 0|F";
        QTest::newRow("1") << "1"
                           << "" << 1.0 << none << 1 << " 1| 0|F"
                           << " 1| 0|F";
        QTest::newRow("200") << "200"
                             << "" << 200.0 << none << 200 << " 1| 100|A"
                             << " 200| 0|F";
        QTest::newRow("12 and letters") << "12abc"
                                        << "" << 12.0 << none << 12 << " 1| 92|A"
                                        << " 12| 0|F";
        QTest::newRow("12.5 to even") << "12.5"
                                      << "" << 12.0 << none << 12 << " 1| 92|A"
                                      << " 12| 0|F";
        QTest::newRow("13.5 to even") << "13.5"
                                      << "" << 14.0 << none << 14 << " 1| 93|A"
                                      << " 14| 0|F";
        QTest::newRow("empty box") << ""
                                   << "" << 0.0 << missing << 0 << ""
                                   << "";
        QTest::newRow("a blank") << " "
                                 << "" << 0.0 << missing << 0 << ""
                                 << "";
        QTest::newRow("no number") << "many"
                                   << "" << 0.0 << missing << 0 << ""
                                   << "";
        QTest::newRow("0") << "0"
                           << "" << 0.0 << missing << 0 << ""
                           << "";
        QTest::newRow("1000: told, then listed") << "1000"
                                                 << "" << 1000.0 << tooLarge << 1000 << " 1| 100|A"
                                                 << " 1000| 0|F";
        QTest::newRow("beyond 32767") << "40000"
                                      << "" << 0.0 << tooLarge << 0 << ""
                                      << "";
        QTest::newRow("negative") << "-3"
                                  << "" << -3.0 << none << 0 << ""
                                  << "";
        QTest::newRow("negative beyond") << "-40000"
                                         << "" << 0.0 << none << 0 << ""
                                         << "";
        // Half points: a total with a half, and rows in steps of 0.5.
        QTest::newRow("halves: 37.5") << "37.5"
                                      << "h" << 37.5 << none << 75 << " 0.5| 99|A"
                                      << " 37.5| 0|F";
        QTest::newRow("halves: 8") << "8"
                                   << "h" << 8.0 << none << 16 << " 0.5| 94|A"
                                   << " 8| 0|F";
        QTest::newRow("halves: 0.5 is a total") << "0.5"
                                                << "h" << 0.5 << none << 1 << " 0.5| 0|F"
                                                << " 0.5| 0|F";
        QTest::newRow("halves: 999.5 over 999") << "999.5"
                                                << "h" << 999.5 << tooLarge << 1999 << " 0.5| 100|A"
                                                << " 999.5| 0|F";
        QTest::newRow("halves: 32767.5 beyond") << "32767.5"
                                                << "h" << 0.0 << tooLarge << 0 << ""
                                                << "";
        // Decimals: one decimal shown, the letter by the whole percentage.
        QTest::newRow("decimals: 8") << "8"
                                     << "d" << 8.0 << none << 8 << " 1| 87.5|B"
                                     << " 8| 0.0|F";
        QTest::newRow("decimals: 200") << "200"
                                       << "d" << 200.0 << none << 200 << " 1| 99.5|A"
                                       << " 200| 0.0|F";
        // A row for 0 wrong at the top.
        QTest::newRow("zero row: 8") << "8"
                                     << "z" << 8.0 << none << 9 << " 0| 100|A"
                                     << " 8| 0|F";
        QTest::newRow("zero row: empty box") << ""
                                             << "z" << 0.0 << missing << 0 << ""
                                             << "";
        // With every option, the rows run from 0 to the total in halves. 999 gives 1999 rows, and
        // 32767 gives 65535, which also raises the too-large message.
        QTest::newRow("every option: 999") << "999"
                                           << "hdz" << 999.0 << none << 1999 << " 0| 100.0|A"
                                           << " 999| 0.0|F";
        QTest::newRow("every option: 32767") << "32767"
                                             << "hdz" << 32767.0 << tooLarge << 65535 << " 0| 100.0|A"
                                             << " 32767| 0.0|F";
    }
    void buildGradeList()
    {
        QFETCH(QString, total);
        QFETCH(QString, options);
        QFETCH(double, problemTotal);
        QFETCH(QStringList, messages);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // Every case blanks all four boxes, asks for the list to be emptied, and writes no box
        // text.
        const GradeOutcome o = BuildGradeList(total, DefaultScale(), optionsFrom(options));
        QCOMPARE(o.problemTotal.value(), problemTotal);
        QCOMPARE(::messages(o), messages);
        QCOMPARE(o.blanked, kFour);
        QVERIFY(o.emptyList);
        QVERIFY(!o.numberMissed && !o.singleGrade && !o.letterGrade);
        QCOMPARE(o.rows.has_value(), rows > 0);
        if (rows > 0) {
            QCOMPARE(o.rows->count(), rows);
            // Lists of 3000 rows or more are only counted, so the 65535-row case is not filled
            // into the model.
            const QStringList shown = rows < 3000 ? shownRows(*o.rows) : QStringList{};
            if (!shown.isEmpty()) {
                QCOMPARE(shown.first(), first);
                QCOMPARE(shown.last(), last);
            }
        }
    }

    // What the three large boxes show, what is blanked, the messages and
    // the rows of both lists.
    void gradeSingle_data()
    {
        // rows is -1 when the outcome carries no rows. For 8 with 3 wrong, 5/8 = 62.5, shown as 63
        // and D. An empty wrong box reads as 0. Without half points "2.5" reads as 2, and 23/25 =
        // 92.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("shown"); // wrong, grade, letter
        QTest::addColumn<int>("blanked");
        QTest::addColumn<bool>("emptyList");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("rows"); // -1: the lists are not filled
        const QStringList none;
        const QStringList missing{kMessageTotalMissing}, tooLarge{kMessageTotalTooLarge};
        const QStringList nothingShown{kept, kept, kept};
        const int three = int(kThree), four = int(kFour);
        QTest::newRow("10, 3 wrong") << "10"
                                     << "3"
                                     << "" << QStringList{"3", "70", "C"} << three << true << none << 10;
        QTest::newRow("none wrong") << "10"
                                    << "0"
                                    << "" << QStringList{"0", "100", "A"} << three << true << none << 10;
        QTest::newRow("more wrong than problems: no letter")
            << "10"
            << "15"
            << "" << QStringList{"15", "-50", kept} << three << true << none << 10;
        QTest::newRow("8, 3 wrong") << "8"
                                    << "3"
                                    << "" << QStringList{"3", "63", "D"} << three << true << none << 8;
        QTest::newRow("wrong box empty") << "8"
                                         << ""
                                         << "" << QStringList{"0", "100", "A"} << three << true << none << 8;
        QTest::newRow("2.5 wrong of 25 read as 2") << "25"
                                                   << "2.5"
                                                   << "" << QStringList{"2", "92", "A"} << three << true << none << 25;
        // A missing or zero total writes no box but still blanks three. A negative total blanks
        // nothing and keeps the list. Over 999 it grades and lists 1000 rows with a warning.
        // Beyond 32767 it blanks all four. 400 wrong of 1 is -39900%, which is refused, yet the
        // 1-row list is built.
        QTest::newRow("empty total") << ""
                                     << "3"
                                     << "" << nothingShown << three << true << missing << -1;
        QTest::newRow("total 0") << "0"
                                 << "3"
                                 << "" << nothingShown << three << true << missing << -1;
        QTest::newRow("negative total: only the card emptied") << "-2"
                                                               << "1"
                                                               << "" << nothingShown << 0 << false << none << -1;
        QTest::newRow("total over 999") << "1000"
                                        << "1"
                                        << "" << QStringList{"1", "100", "A"} << three << true << tooLarge << 1000;
        QTest::newRow("total beyond 32767") << "40000"
                                            << "3"
                                            << "" << nothingShown << four << true << tooLarge << -1;
        QTest::newRow("grade beyond a whole percentage")
            << "1"
            << "400"
            << "" << nothingShown << four << true << QStringList{kMessageWrongTooLarge} << 1;
        QTest::newRow("wrong beyond 32767")
            << "10"
            << "40000"
            << "" << nothingShown << four << true << QStringList{kMessageWrongTooLarge} << 10;
        // Half points: "2.5" is 2.5, in the total too.
        QTest::newRow("halves: 2.5 wrong of 25") << "25"
                                                 << "2.5"
                                                 << "h" << QStringList{"2.5", "90", "A"} << three << true << none << 50;
        QTest::newRow("halves: 37.5 of 40") << "40"
                                            << "2.5"
                                            << "h" << QStringList{"2.5", "94", "A"} << three << true << none << 80;
        QTest::newRow("halves: total 37.5") << "37.5"
                                            << "1"
                                            << "h" << QStringList{"1", "97", "A"} << three << true << none << 75;
        // Decimals: the letter by the whole percentage.
        QTest::newRow("decimals: 87.5 lettered as 88")
            << "8"
            << "1"
            << "d" << QStringList{"1", "87.5", "B"} << three << true << none << 8;
        QTest::newRow("decimals: 89.5 lettered as 90")
            << "200"
            << "21"
            << "d" << QStringList{"21", "89.5", "A"} << three << true << none << 200;
        QTest::newRow("decimals: -12.5") << "8"
                                         << "9"
                                         << "d" << QStringList{"9", "-12.5", kept} << three << true << none << 8;
        QTest::newRow("decimals: 100.0") << "8"
                                         << "0"
                                         << "d" << QStringList{"0", "100.0", "A"} << three << true << none << 8;
        QTest::newRow("every option") << "40"
                                      << "2.5"
                                      << "hdz" << QStringList{"2.5", "93.8", "A"} << three << true << none << 81;
    }
    void gradeSingle()
    {
        QFETCH(QString, total);
        QFETCH(QString, wrong);
        QFETCH(QString, options);
        QFETCH(QStringList, shown);
        QFETCH(int, blanked);
        QFETCH(bool, emptyList);
        QFETCH(QStringList, messages);
        QFETCH(int, rows);
        const GradeOutcome o = GradeSingle(total, wrong, DefaultScale(), optionsFrom(options));
        // A box the outcome does not set reads as kept. That value differs from any number, blank
        // or letter, so "left alone" and "written" stay apart.
        const auto text = [](const std::optional<QString> &t) { return t.value_or(kept); };
        QCOMPARE((QStringList{text(o.numberMissed), text(o.singleGrade), text(o.letterGrade)}), shown);
        QCOMPARE(int(o.blanked), blanked);
        QCOMPARE(o.emptyList, emptyList);
        QCOMPARE(::messages(o), messages);
        QCOMPARE(o.rows ? o.rows->count() : -1, rows);
        // The total recorded in the outcome must equal what ReadPoints gives under the same
        // half-points choice. When the total does not read, it must be an empty Points.
        QCOMPARE(o.problemTotal, ReadPoints(total, options.contains(QLatin1Char('h'))).value_or(Points{}));
    }

    // In a locale that writes decimals with a comma, halves are typed and
    // shown with a comma; a point is read all the same.
    void commaLocale()
    {
        // es_ES writes decimals with a comma. Total 37,5 with 2,5 wrong gives 35/37.5 ≈ 93.33,
        // shown as 93,3. The first row, 0.5 wrong, gives 37/37.5 ≈ 98.67, shown as 98,7.
        QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
        const GradeOutcome o = GradeSingle(QStringLiteral("37,5"), QStringLiteral("2,5"), DefaultScale(),
                                           optionsFrom(QStringLiteral("hd")));
        QCOMPARE(o.numberMissed, std::optional(QStringLiteral("2,5")));
        QCOMPARE(o.singleGrade, std::optional(QStringLiteral("93,3")));
        QCOMPARE(shownRows(*o.rows).first(), QStringLiteral(" 0,5| 98,7|A"));
        // The same input typed with points gives the same comma-formatted grade.
        QCOMPARE(GradeSingle(QStringLiteral("37.5"), QStringLiteral("2.5"), DefaultScale(),
                             optionsFrom(QStringLiteral("hd")))
                     .singleGrade,
                 o.singleGrade);
    }

    // A card is printed for any total that does not read as 0: with half
    // points 0.5 is one.
    void totalToPrint()
    {
        // Without half points, 0.5 reads as 0, so there is no card. With them, it yields
        // Points{1}, which differs from Points::Whole for whole totals. A total of 40000 gives no
        // card.
        QCOMPARE(TotalToPrint(QStringLiteral("0.5"), {}), Points{});
        QCOMPARE(TotalToPrint(QStringLiteral("0.5"), optionsFrom(QStringLiteral("h"))), Points{1});
        QCOMPARE(TotalToPrint(QStringLiteral("40000"), {}), Points{});
        QCOMPARE(TotalToPrint(QStringLiteral("12"), {}), Points::Whole(12));
    }

    // A list holds its scale as it was: a later change shows only in a
    // list made afresh.
    void rowsKeepTheirScale()
    {
        LetterGradeScale scale = DefaultScale();
        const GradeRows rows(Points::Whole(8), {}, scale);
        scale[1].LetterGrade = QStringLiteral("Good");
        QCOMPARE(rows.row(0).letter, std::optional(QStringLiteral("B")));
        QCOMPARE(GradeRows(Points::Whole(8), {}, scale).row(0).letter, std::optional(QStringLiteral("Good")));
        // A percentage that no line covers leaves the letter cell empty.
        LetterGradeScale partial{};
        // Only 50–100 is covered here. Row 3 of 4 is 4 wrong, which is 0%, so it gets no letter.
        partial[0] = {50, 100, QStringLiteral("P")};
        QCOMPARE(GradeRows(Points::Whole(4), {}, partial).row(3).letter, std::optional<QString>());
        // A zero total yields no rows, even with the zero row option.
        QCOMPARE(GradeRows(Points::Whole(0), optionsFrom(QStringLiteral("z")), scale).count(), 0);
    }
};

// No application object is needed, because only values are tested.
QTEST_APPLESS_MAIN(TestGrading)
#include "tst_grading.moc"
