/*
 * Reads the grader window's total and wrong-answer boxes, checks them, and fills the grader
 * window's grade list and the grade card's list, showing a message over the grader window when the
 * input cannot be graded. BuildGradeList and GradeSingle both read the total through readTotal,
 * which also stores it in ctx.grader.problemTotal (0 when unreadable), so other windows see the
 * last total read even when it was rejected. ListCleared records whether ClearGradeList blanked
 * the list last; ShowSelectedRow copies a selected row into the display boxes only while it is
 * false.
 */
#include "GraderFunctions.h"

#include "context.h"
#include "controls.h"
#include "frmCard.h"
#include "frmMake.h"
#include "gradelistmodel.h"
#include "numbers.h"
#include "textfields.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

using textfields::plainForm;
using textfields::signForm;

const char *const kMessageTotalMissing = QT_TRANSLATE_NOOP(
    "GraderFunctions", "Please enter the total number of problems and click on the 'Grade List' button");
const char *const kMessageTotalTooLarge = QT_TRANSLATE_NOOP("GraderFunctions", "Please enter a number less than 1,000");
const char *const kMessageWrongTooLarge
    = QT_TRANSLATE_NOOP("GraderFunctions", "Please enter a smaller number of wrong answers.");

namespace {

const QString kTitle = QStringLiteral("Markwell 3.0");

// The constants hold untranslated text marked with QT_TRANSLATE_NOOP, so the translation is looked
// up here, at show time, under the same "GraderFunctions" context they were marked with.
void tell(AppContext &ctx, const char *message)
{
    ctx.platform.messages.show(&ctx.windows.get<frmMake>(), QCoreApplication::translate("GraderFunctions", message),
                               kTitle, MessageIcon::None);
}

// The total as read, or no value when it does not fit a whole number of
// problems; a too large one has been answered with kMessageTotalTooLarge.
struct Total {
    std::optional<qint16> value;
    bool tooLarge = false;
};

Total readTotal(AppContext &ctx, const QString &text)
{
    // tooLarge holds only when the text is not read as a whole number yet LeadingNumber finds a
    // positive value at its start; an empty or non-numeric text gives no value and no message.
    const Total total{ReadWholeNumber(text), !ReadWholeNumber(text) && LeadingNumber(text) > 0};
    // A failed read stores 0, so an earlier total never outlives a box that no longer holds one.
    ctx.grader.problemTotal = total.value.value_or(0);
    if (total.tooLarge)
        tell(ctx, kMessageTotalTooLarge);
    return total;
}

// Both checks are independent and neither stops the caller; a negative total passes here without a
// message.
void checkTotal(AppContext &ctx, qint16 total)
{
    if (total == 0)
        tell(ctx, kMessageTotalMissing);
    if (total > 999)
        tell(ctx, kMessageTotalTooLarge);
}

// Fills both lists with the rows for a total.
void fillLists(AppContext &ctx, qint16 total)
{
    // Both lists get the same total and scale, so the card mirrors the grader's list.
    ctx.windows.get<frmMake>().ListView1Rows->fill(total, ctx.grader.scale);
    ctx.windows.get<frmCard>().ListView1Rows->fill(total, ctx.grader.scale);
}

} // namespace

namespace GraderFunctions {

// Clearing the card's list first means it stays empty when no total can be read; the four boxes
// and the grader's list are blanked whether or not the total was read.
void BuildGradeList(AppContext &ctx)
{
    ctx.windows.get<frmCard>().ListView1Rows->clear();
    frmMake &w = ctx.windows.get<frmMake>();
    const auto total = readTotal(ctx, w.txtTotalNum->text()).value;
    if (total)
        checkTotal(ctx, *total);
    for (QLineEdit *box : {w.txtSingleGrade, w.txtSingleProblem, w.txtNumberMissed, w.txtLetterGrade})
        Blank(box);
    w.ListView1Rows->clear();
    if (total)
        fillLists(ctx, *total);
    // Set even when no total was read, so clicking a row shows it again after any build.
    ctx.grader.ListCleared = false;
}

void GradeSingle(AppContext &ctx)
{
    ctx.windows.get<frmCard>().ListView1Rows->clear();
    frmMake &w = ctx.windows.get<frmMake>();
    const Total read = readTotal(ctx, w.txtTotalNum->text());
    const auto total = read.value;
    // Read before the boxes are blanked below, since txtSingleProblem is among them.
    const auto wrong = ReadWholeNumber(w.txtSingleProblem->text());
    if (read.tooLarge) {
        // Too large to grade: the display shows no figure at all.
        for (QLineEdit *box : {w.txtSingleGrade, w.txtSingleProblem, w.txtNumberMissed, w.txtLetterGrade})
            Blank(box);
        w.ListView1Rows->clear();
    }
    // A missing or negative total stops here with no further message; a too-large one was already
    // answered by readTotal.
    if (!total || *total < 0) {
        ctx.grader.ListCleared = false;
        return;
    }
    checkTotal(ctx, *total);
    // txtSingleGrade is left out because it is either set or blanked below.
    for (QLineEdit *box : {w.txtSingleProblem, w.txtNumberMissed, w.txtLetterGrade})
        Blank(box);
    w.ListView1Rows->clear();
    // A total of 0 has had the missing-total message and grades nothing.
    if (*total == 0) {
        ctx.grader.ListCleared = false;
        return;
    }
    // An unreadable wrong count takes the same branch as one PercentForWrong rejects, so an empty
    // wrong box also shows the wrong-too-large message, while the lists are still filled.
    const auto percent = wrong ? PercentForWrong(*total, *wrong) : std::nullopt;
    if (percent) {
        w.txtSingleGrade->setText(plainForm(*percent));
        w.txtNumberMissed->setText(plainForm(*wrong));
    } else {
        Blank(w.txtSingleGrade);
        tell(ctx, kMessageWrongTooLarge);
    }
    fillLists(ctx, *total);
    if (percent)
        if (const auto letter = LetterFor(ctx.grader.scale, *percent))
            w.txtLetterGrade->setText(*letter);
    ctx.grader.ListCleared = false;
}

// problemTotal and the card's list are left as they are; only the grader window's boxes and list
// are blanked.
void ClearGradeList(AppContext &ctx)
{
    frmMake &w = ctx.windows.get<frmMake>();
    for (QLineEdit *box : {w.txtTotalNum, w.txtSingleGrade, w.txtNumberMissed, w.txtLetterGrade})
        Blank(box);
    w.ListView1Rows->clear();
    ctx.grader.ListCleared = true;
}

void ShowSelectedRow(AppContext &ctx)
{
    if (ctx.grader.ListCleared)
        return;
    frmMake &w = ctx.windows.get<frmMake>();
    // Only the first selected row is shown; columns 0, 1 and 2 fill the missed, grade and letter
    // boxes.
    const QModelIndexList selected = w.ListView1->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // The plain form: the figures without the blank in their sign's place.
    const auto cell
        = [&](int column) { return selected.first().siblingAtColumn(column).data(Qt::EditRole).toString(); };
    w.txtNumberMissed->setText(cell(0));
    w.txtSingleGrade->setText(cell(1));
    w.txtLetterGrade->setText(cell(2));
}

} // namespace GraderFunctions
