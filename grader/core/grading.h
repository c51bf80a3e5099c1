// The grade list and the single grade as values: given what is typed in the
// grader window's boxes, the scale and the options, what the window must
// show. The window shows what it is given and decides nothing itself.
#pragma once

#include "graderows.h"

#include <QFlags>
#include <vector>

// The grader's messages, in English; shown translated (context "Grading").
extern const char *const kMessageTotalMissing;  // no total to grade
extern const char *const kMessageTotalTooLarge; // a total over 999
extern const char *const kMessageWrongTooLarge; // a grade beyond a whole percentage

enum class GraderBox {
    TotalNum = 0x1,      // the total typed
    SingleProblem = 0x2, // the wrong answers typed
    NumberMissed = 0x4,  // the large box of wrong answers
    SingleGrade = 0x8,   // the large box of the percentage
    LetterGrade = 0x10,  // the large box of the letter
};
Q_DECLARE_FLAGS(GraderBoxes, GraderBox)
Q_DECLARE_OPERATORS_FOR_FLAGS(GraderBoxes)

// What a grade list or a single grade shows, in the order the window shows
// it: the grade card's list is emptied first, whatever happens; then the
// messages, each waiting for OK; then the blanked boxes are set to one
// space, the grade list is emptied, the texts are shown, and both lists
// are filled with the rows. Both commands end with the list no longer
// marked as cleared.
struct GradeOutcome {
    Points problemTotal; // the total as read (0 when it reads as no number)
    std::vector<const char *> messages;
    GraderBoxes blanked;
    bool emptyList = false;
    std::optional<QString> numberMissed, singleGrade, letterGrade;
    std::optional<GradeRows> rows;
};

GradeOutcome BuildGradeList(const QString &totalText, const LetterGradeScale &scale, const GradeOptions &options);
GradeOutcome GradeSingle(const QString &totalText, const QString &wrongText, const LetterGradeScale &scale,
                         const GradeOptions &options);

// The total a grade card is printed for: a card is printed only when this
// is not 0.
Points TotalToPrint(const QString &totalText, const GradeOptions &options);
