/*
 * Turns what is typed for the total, and for a single grade the wrong answers, into a GradeOutcome
 * for the grader window. Both commands read the total through readTotal, which records it and may
 * add the too-large message. Then checkTotal adds messages for 0 or over 999. The outcome names
 * the boxes to blank and carries the rows to fill.
 */
#include "grading.h"

#include <QCoreApplication>

const char *const kMessageTotalMissing
    = QT_TRANSLATE_NOOP("Grading", "Please enter the total number of problems and click on the 'Grade List' button");
const char *const kMessageTotalTooLarge = QT_TRANSLATE_NOOP("Grading", "Please enter a number less than 1,000");
const char *const kMessageWrongTooLarge
    = QT_TRANSLATE_NOOP("Grading", "Please enter a smaller number of wrong answers.");

namespace {

constexpr GraderBoxes kResultBoxes = GraderBox::NumberMissed | GraderBox::SingleGrade | GraderBox::LetterGrade;

// The total as read, or nothing when it does not fit a number of problems;
// one too large for that is answered with kMessageTotalTooLarge.
std::optional<Points> readTotal(const QString &text, const GradeOptions &options, GradeOutcome &out)
{
    const auto total = ReadPoints(text, options.halfPoints);
    out.problemTotal = total.value_or(Points{});
    // An unreadable total gets this message only when its leading number is positive (40000, say);
    // -40000 gets none.
    if (!total && LeadingNumber(text) > 0)
        out.messages.push_back(kMessageTotalTooLarge);
    return total;
}

void checkTotal(Points total, GradeOutcome &out)
{
    if (total == Points{})
        out.messages.push_back(kMessageTotalMissing);
    // Example: with half points 999.5 is 1999 halves, over Whole(999) at 1998, and is refused.
    if (total > Points::Whole(999))
        out.messages.push_back(kMessageTotalTooLarge);
}

} // namespace

GradeOutcome BuildGradeList(const QString &totalText, const LetterGradeScale &scale, const GradeOptions &options)
{
    GradeOutcome out;
    const auto total = readTotal(totalText, options, out);
    if (total)
        checkTotal(*total, out);
    out.blanked = kResultBoxes | GraderBox::SingleProblem;
    out.emptyList = true;
    // Rows are made for any positive total; 0 or a negative one leaves none.
    if (total && *total > Points{})
        out.rows = GradeRows(*total, options, scale);
    return out;
}

GradeOutcome GradeSingle(const QString &totalText, const QString &wrongText, const LetterGradeScale &scale,
                         const GradeOptions &options)
{
    GradeOutcome out;
    const auto total = readTotal(totalText, options, out);
    // Messages here can only be readTotal's, for a total too large to read.
    if (!out.messages.empty()) {
        // Too large to grade: the display shows no figure at all.
        out.blanked = kResultBoxes | GraderBox::SingleProblem;
        out.emptyList = true;
    }
    // A total that did not read or is negative ends the command here, without rows.
    if (!total || *total < Points{})
        return out;
    checkTotal(*total, out);
    // The count typed moves into the display; the grade stays until it is
    // replaced.
    out.blanked |= GraderBox::SingleProblem | GraderBox::NumberMissed | GraderBox::LetterGrade;
    out.emptyList = true;
    if (*total == Points{})
        return out;
    const GradeRows rows(*total, options, scale);
    const auto wrong = ReadPoints(wrongText, options.halfPoints);
    // PercentFor fails when the result leaves -32768..32767: 400 wrong of 1 gives -39900.
    const auto percent = wrong ? PercentFor(*total, *wrong) : std::nullopt;
    if (percent) {
        out.singleGrade = rows.text(*percent);
        out.numberMissed = rows.text(*wrong);
        out.letterGrade = LetterFor(scale, percent->whole);
    } else {
        out.blanked |= GraderBox::SingleGrade;
        out.messages.push_back(kMessageWrongTooLarge);
    }
    out.rows = rows;
    return out;
}

Points TotalToPrint(const QString &totalText, const GradeOptions &options)
{
    return ReadPoints(totalText, options.halfPoints).value_or(Points{});
}
