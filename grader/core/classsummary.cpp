/*
 * Walks the rows once through ClassGrading. It skips blank rows, counts the rows it cannot grade,
 * and collects in tenths the shown percentage of each graded row; from those come the highest,
 * lowest, mean, median and letter counts. SummaryLines then turns a summary into translated label
 * and value pairs, leaving out lines that would say nothing.
 */
#include "classsummary.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

// A percentage as shown, in tenths: with decimals to the tenth, else whole.
qint32 shownTenths(const Percent &p, bool decimals) { return decimals ? p.tenths : qint32(p.whole) * 10; }

// A mean or median to one decimal, exact halves up, as percentages are.
QString oneDecimal(double percent, const ClassGrading &grading)
{
    // Rounds to tenths: 82.25 gives floor(823.0) = 823, shown as 82.3.
    const auto tenths = qint32(std::floor(percent * 10 + 0.5));
    return PercentText(Percent{qint16(tenths / 10), tenths}, true, grading.decimalPoint());
}

QString translated(const char *text) { return QCoreApplication::translate("ClassSummary", text); }

} // namespace

ClassSummary SummariseClass(const ClassGrading &grading, const std::vector<ClassRow> &rows)
{
    ClassSummary s;
    s.noTotal = grading.total() <= Points{};
    // Every letter starts at zero, so the summary lists even letters that no student has.
    for (const QString &letter : grading.letters())
        s.letters.push_back({letter, 0});
    std::vector<qint32> tenths;
    tenths.reserve(rows.size());
    qint64 sum = 0;
    const bool decimals = grading.options().decimals;
    for (const ClassRow &row : rows) {
        const ClassGrade g = grading.grade(row);
        if (g.state == RowState::Blank)
            continue;
        if (g.state != RowState::Graded) {
            ++s.ungraded;
            continue;
        }
        const qint32 t = shownTenths(g.percent, decimals);
        // Compared by shown tenths, so two percentages that show alike count as equal, and the
        // first one seen is kept.
        if (tenths.empty() || t > shownTenths(s.highest, decimals))
            s.highest = g.percent;
        if (tenths.empty() || t < shownTenths(s.lowest, decimals))
            s.lowest = g.percent;
        tenths.push_back(t);
        sum += t;
        const int letter = grading.letterIndex(g);
        if (letter >= 0)
            ++s.letters[size_t(letter)].count;
        else
            ++s.withoutLetter;
    }
    s.students = int(tenths.size());
    if (tenths.empty())
        return s;
    s.mean = double(sum) / double(tenths.size()) / 10;
    const size_t middle = tenths.size() / 2;
    // A partial sort puts the upper middle value at middle, with nothing larger before it, so the
    // lower middle is the largest value of the first half. Tenths 700, 800, 900 and 1000 give
    // upper 900, lower 800 and a median of 85.0.
    std::nth_element(tenths.begin(), tenths.begin() + qsizetype(middle), tenths.end());
    const qint32 upper = tenths[middle];
    if (tenths.size() % 2 == 1) {
        s.median = upper / 10.0;
    } else {
        const qint32 lower = *std::max_element(tenths.begin(), tenths.begin() + qsizetype(middle));
        s.median = (lower + upper) / 20.0;
    }
    return s;
}

std::vector<SummaryLine> SummaryLines(const ClassSummary &s, const ClassGrading &grading)
{
    std::vector<SummaryLine> lines;
    lines.push_back(
        {translated(QT_TRANSLATE_NOOP("ClassSummary", "Problems")),
         s.noTotal ? translated(QT_TRANSLATE_NOOP("ClassSummary", "none yet")) : grading.text(grading.total())});
    lines.push_back({translated(QT_TRANSLATE_NOOP("ClassSummary", "Students")), QString::number(s.students)});
    // Shown only when some row cannot be graded. Mean to Lowest are shown only when someone was
    // graded, since they mean nothing otherwise.
    if (s.ungraded > 0)
        lines.push_back(
            {translated(QT_TRANSLATE_NOOP("ClassSummary", "Cannot be graded")), QString::number(s.ungraded)});
    if (s.students > 0) {
        lines.push_back({translated(QT_TRANSLATE_NOOP("ClassSummary", "Mean")), oneDecimal(s.mean, grading)});
        lines.push_back({translated(QT_TRANSLATE_NOOP("ClassSummary", "Median")), oneDecimal(s.median, grading)});
        lines.push_back({translated(QT_TRANSLATE_NOOP("ClassSummary", "Highest")), grading.text(s.highest)});
        lines.push_back({translated(QT_TRANSLATE_NOOP("ClassSummary", "Lowest")), grading.text(s.lowest)});
    }
    // Letters are listed even with a count of 0.
    for (const LetterCount &l : s.letters)
        lines.push_back({l.letter, QString::number(l.count), true});
    if (s.withoutLetter > 0)
        lines.push_back(
            {translated(QT_TRANSLATE_NOOP("ClassSummary", "No letter")), QString::number(s.withoutLetter), true});
    return lines;
}
