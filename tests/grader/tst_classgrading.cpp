// A class graded: each student's count read strictly and graded as the
// grader's list grades it, every way a row can fail to be graded, and the
// summary against figures worked out by hand.
#include "classsummary.h"

#include <QLocale>
#include <QTest>

namespace {

// Turns a string of option letters into GradeOptions by presence alone: 'h' sets the first field,
// 'd' the second and 'z' the third, so "hd" sets the first two, "" sets none, and letter order or
// repeats make no difference.
GradeOptions optionsFrom(const QString &letters)
{
    return {letters.contains(QLatin1Char('h')), letters.contains(QLatin1Char('d')), letters.contains(QLatin1Char('z'))};
}

// Builds one ClassRow per count, each under the same name "Student", so only the count varies; an
// empty count still has that name, which makes it a name without a count rather than a blank row.
std::vector<ClassRow> rowsOf(const QStringList &counts)
{
    std::vector<ClassRow> rows;
    for (const QString &c : counts)
        rows.push_back(Row(QStringLiteral("Student"), c));
    return rows;
}

} // namespace

// Grades single rows and whole classes through ClassGrading; each slot ending in _data fills the
// table that the slot of the same name reads.
class TestClassGrading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QLocale::setDefault is process-wide and gradeOfARow sets it per row, so it is put back to C
    // after every test function; otherwise an "es" row would make later rows read "2.5" with the
    // wrong decimal separator.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void gradeOfARow_data()
    {
        QTest::addColumn<QString>("student");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("letter");
        // The locale parameter comes last so it can default to "C", but it is streamed fifth to
        // match the column order; the state is streamed as an int because that column is an int.
        const auto row
            = [](const char *name, const char *student, const char *wrong, double total, const char *options,
                 RowState state, const char *percent = "", const char *letter = "", const char *locale = "C") {
                  QTest::newRow(name) << QString::fromUtf8(student) << QString::fromUtf8(wrong) << total << options
                                      << locale << int(state) << percent << letter;
              };
        row("graded", "Ann", "3", 10, "", RowState::Graded, "70", "C");
        row("no name needed", "", "3", 10, "", RowState::Graded, "70", "C");
        row("none wrong", "Ann", "0", 10, "", RowState::Graded, "100", "A");
        row("all wrong, blanks around", "Ann", " 10 ", 10, "", RowState::Graded, "0", "F");
        // 3 wrong of 8 is 5/8 = 62.5, shown whole as 63, so a half rounds up; with 'd' in the next
        // row the same grade shows as 62.5.
        row("a half up, as the grade list", "Ann", "3", 8, "", RowState::Graded, "63", "D");
        row("decimals", "Ann", "3", 8, "d", RowState::Graded, "62.5", "D");
        row("half points", "Ann", "2.5", 10, "h", RowState::Graded, "75", "C");
        row("half points, trailing zero", "Ann", "2.50", 10, "h", RowState::Graded, "75", "C");
        // Under the "es" locale with decimals, the count is read with a comma and the percent is
        // written with one, to one place: 2.5 of 10 gives 75,0.
        row("half points, decimal comma", "Ana", "2,5", 10, "hd", RowState::Graded, "75,0", "C", "es");
        // A half without the half-points option gets its own state rather than NotACount.
        row("a half with half points off", "Ann", "2.5", 10, "", RowState::HalfPointsOff);
        row("a comma where decimals take a point", "Ann", "2,5", 10, "h", RowState::NotACount);
        row("more than the total", "Ann", "11", 10, "", RowState::MoreThanTotal);
        row("far more than the total", "Ann", "99999", 10, "", RowState::MoreThanTotal);
        row("negative", "Ann", "-1", 10, "", RowState::Negative);
        row("far below zero", "Ann", "-99999", 10, "", RowState::Negative);
        row("text", "Ann", "abc", 10, "", RowState::NotACount);
        row("a count with words", "Ann", "3 wrong", 10, "", RowState::NotACount);
        // With half points, only a fraction of .5 is accepted, so 2.3 is not a count.
        row("not a half", "Ann", "2.3", 10, "h", RowState::NotACount);
        row("an exponent", "Ann", "1e1", 10, "", RowState::NotACount);
        row("hexadecimal", "Ann", "&H5", 10, "", RowState::NotACount);
        row("a name without a count", "Ann", "", 10, "", RowState::NoCount);
        // A name of only a space counts as no name, so with no count the row is Blank; with a
        // name, as in the row above, it is NoCount.
        row("nothing at all", " ", "", 10, "", RowState::Blank);
        row("no total yet", "Ann", "3", 0, "", RowState::NoTotal);
        // With no total, a negative count is still reported as Negative, so the count is checked
        // before the total.
        row("no total, but a bad count", "Ann", "-3", 0, "", RowState::Negative);
    }
    void gradeOfARow()
    {
        QFETCH(QString, student);
        QFETCH(QString, wrong);
        QFETCH(double, total);
        QFETCH(QString, options);
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // Points holds half points, so the total is doubled: 10 becomes Points{20} and 37.5
        // becomes Points{75}.
        const ClassGrading grading(Points{qint32(total * 2)}, optionsFrom(options), DefaultScale());
        const ClassGrade g = grading.grade(Row(student, wrong));
        QTEST(int(g.state), "state");
        // Only a graded row has a percent and a letter to check; the other rows check the state
        // alone.
        if (g.state == RowState::Graded) {
            // text() formats the percent with the grading's options and the default locale, e.g.
            // "63" without 'd' and "62.5" with it.
            QTEST(grading.text(g.percent), "percent");
            QTEST(g.letter.value_or(QString()), "letter");
        }
    }

    // The grade of every count is the grader's own row for that count.
    void gradesAreTheGradeListsRows()
    {
        for (const QString &options : {QStringLiteral(""), QStringLiteral("hd")}) {
            const GradeOptions o = optionsFrom(options);
            const Points total{75}; // 37.5 with half points, else read as 37
            // Without half points the list gets a whole 37, and the grading takes list.total(), so
            // both grade against the same total.
            const GradeRows list(o.halfPoints ? total : Points::Whole(37), o, DefaultScale());
            const ClassGrading grading(list.total(), o, DefaultScale());
            for (int r = 0; r < list.count(); ++r) {
                const GradeRow expected = list.row(r);
                // Each count is written as text by the list and read back by grade() with no name,
                // so the text form of every count must parse back to the same grade.
                const ClassGrade g = grading.grade(Row({}, list.text(expected.wrong)));
                QCOMPARE(int(g.state), int(RowState::Graded));
                QCOMPARE(g.percent, expected.percent);
                QCOMPARE(g.letter, expected.letter);
            }
        }
    }

    // Worked by hand. Total 20, the default scale: 0, 1, 2, 5, 10 and 15
    // wrong give 100, 95, 90, 75, 50 and 25: a mean of 435 / 6 = 72.5, a
    // median of (75 + 90) / 2 = 82.5; three A, one C, two F. Four rows
    // cannot be graded; the blank row is nobody.
    void summaryByHand_data()
    {
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("lines"); // "label=value", in order
        // The empty count last in this list gets the name "Student" from rowsOf, so it is the
        // fourth row that cannot be graded, alongside "abc", "-1" and "25", which is more than 20.
        QTest::newRow("a class of six") << QStringList{"0", "1", "2", "5", "10", "15", "abc", "-1", "25", ""} << 20.0
                                        << "" << QStringList{"Problems=20", "Students=6",  "Cannot be graded=4",
                                                             "Mean=72.5",   "Median=82.5", "Highest=100",
                                                             "Lowest=25",   "A=3",         "B=0",
                                                             "C=1",         "D=0",         "F=2"};
        // 87.5 and 62.5: the mean and median of what is shown.
        QTest::newRow("decimals") << QStringList{"1", "3"} << 8.0 << "d"
                                  << QStringList{"Problems=8",   "Students=2",  "Mean=75.0", "Median=75.0",
                                                 "Highest=87.5", "Lowest=62.5", "A=0",       "B=1",
                                                 "C=0",          "D=1",         "F=0"};
        // Shown whole, 88 and 63: (88 + 63) / 2 = 75.5.
        QTest::newRow("whole") << QStringList{"1", "3"} << 8.0 << ""
                               << QStringList{"Problems=8", "Students=2", "Mean=75.5", "Median=75.5",
                                              "Highest=88", "Lowest=63",  "A=0",       "B=1",
                                              "C=0",        "D=1",        "F=0"};
        // An odd number of students: the middle one. 37.5 problems, 2.5
        // wrong: 93.3 (93).
        QTest::newRow("odd, with halves")
            << QStringList{"2.5", "0", "37.5"} << 37.5 << "h"
            << QStringList{"Problems=37.5", "Students=3", "Mean=64.3", "Median=93.0", "Highest=100", "Lowest=0",
                           "A=2",           "B=0",        "C=0",       "D=0",         "F=1"};
        // With no students, the lines for mean, median, highest and lowest are left out, and so is
        // "Cannot be graded" when it would be zero, but each letter is still listed at 0.
        QTest::newRow("nobody yet") << QStringList{} << 20.0 << ""
                                    << QStringList{"Problems=20", "Students=0", "A=0", "B=0", "C=0", "D=0", "F=0"};
        // With a total of 0, "3" has no total to be graded against and "x" is not a count, so both
        // cannot be graded and no figures follow.
        QTest::newRow("no total")
            << QStringList{"3", "x"} << 0.0 << ""
            << QStringList{"Problems=none yet", "Students=0", "Cannot be graded=2", "A=0", "B=0", "C=0", "D=0", "F=0"};
    }
    void summaryByHand()
    {
        QFETCH(QStringList, counts);
        QFETCH(double, total);
        QFETCH(QString, options);
        const ClassGrading grading(Points{qint32(total * 2)}, optionsFrom(options), DefaultScale());
        std::vector<ClassRow> rows = rowsOf(counts);
        // Every case ends with a wholly blank row, which must be counted neither as a student nor
        // as a row that cannot be graded.
        rows.push_back(Row({}, {})); // a blank row is nobody
        QStringList lines;
        // The summary lines are joined as "label=value" and compared in order, so a line that is
        // missing, extra or moved fails.
        for (const SummaryLine &l : SummaryLines(SummariseClass(grading, rows), grading))
            lines << l.label + QLatin1Char('=') + l.value;
        QTEST(lines, "lines");
    }

    // Letters are counted in the scale's order, a letter on two lines
    // once; a percentage the scale has no line for has no letter.
    void lettersInTheScalesOrder()
    {
        LetterGradeScale scale{};
        scale[0] = {90, 100, QStringLiteral("Sobresaliente")};
        scale[1] = {50, 89, QStringLiteral("Aprobado")};
        scale[2] = {20, 49, QStringLiteral("Suspenso")};
        // "Suspenso" sits on two lines with a gap, 10 to 19, between them, and no line covers 90
        // to 100 twice.
        scale[3] = {0, 9, QStringLiteral("Suspenso")};
        const ClassGrading grading(Points::Whole(10), {}, scale);
        // The second "Suspenso" line adds no second name; the name keeps its first place.
        QCOMPARE(grading.letters(), (QStringList{"Sobresaliente", "Aprobado", "Suspenso"}));
        // Out of 10: 0, 2, 9, 10 and 6 wrong give 100, 80, 10, 0 and 40. 100 is Sobresaliente, 80
        // is Aprobado, 0 and 40 are both Suspenso, and 10 falls in the gap.
        const ClassSummary s = SummariseClass(grading, rowsOf({"0", "2", "9", "10", "6"}));
        QCOMPARE(s.letters, (std::vector<LetterCount>{{"Sobresaliente", 1}, {"Aprobado", 1}, {"Suspenso", 2}}));
        QCOMPARE(s.withoutLetter, 1); // 9 wrong: 10 is on no line
    }
};

QTEST_GUILESS_MAIN(TestClassGrading)
#include "tst_classgrading.moc"
