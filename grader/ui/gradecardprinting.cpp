/*
 * Prints the grade card window's list under a title that carries the problem total, or asks the
 * teacher for a total when none can be printed. Print stores the total read from the typed text in
 * the grader state before deciding, so JobTitle and PrintGradeCard read it from there, and the
 * list itself goes to the shared list printer.
 */
#include "gradecardprinting.h"

#include "context.h"
#include "frmCard.h"
#include "grading.h"
#include "listprinting.h"
#include "numbers.h"
#include "titles.h"

#include <QCoreApplication>

const char *const kMessagePrintWithoutTotal
    = QT_TRANSLATE_NOOP("GradeCardPrinting",
                        "Please enter the total number of problems and click on the 'Grade List' button then click "
                        "on the 'Print' button.");

namespace GradeCardPrinting {

namespace {
// The job's name in the printer's queue and the PDF's title, with the
// total: counted in whole problems, or with its half written out.
QString JobTitle(Points total)
{
    // Totals are counted in halves: 14 halves gives whole 7 and an even count, so the title reads
    // with "%n problem(s)" and its plural forms; 15 halves is odd, so the title uses the total as
    // PointsText writes it.
    const int whole = total.halves / 2;
    if (total.halves % 2 == 0)
        return QCoreApplication::translate("GradeCardPrinting", "%1 Grade Card – %n problem(s)", nullptr, whole)
            .arg(Titles::kGrader);
    return QCoreApplication::translate("GradeCardPrinting", "%1 Grade Card – %2 problems")
        .arg(Titles::kGrader, PointsText(total, DecimalPoint()));
}
} // namespace

void Print(AppContext &ctx, QWidget *owner, const QString &totalText)
{
    ctx.grader.problemTotal = TotalToPrint(totalText, ctx.grader.options);
    if (ctx.grader.problemTotal != Points{})
        PrintGradeCard(ctx);
    else
        TellTotalNeeded(ctx, owner);
}

void TellTotalNeeded(AppContext &ctx, QWidget *owner)
{
    ctx.platform.messages.show(owner, QCoreApplication::translate("GradeCardPrinting", kMessagePrintWithoutTotal),
                               Titles::kGrader, MessageIcon::None);
}

bool PrintGradeCard(AppContext &ctx, PrinterSeam *printer)
{
    frmCard &card = ctx.windows.get<frmCard>();
    const QString title = QCoreApplication::translate("GradeCardPrinting", "%1 Grade Card").arg(Titles::kGrader);
    const PrintJob job{JobTitle(ctx.grader.problemTotal),
                       QCoreApplication::translate("GradeListCommands", "Grade Card.pdf")};
    return PrintList(ctx.platform, &card, DescribeList(card.ListView1), title, 14, Titles::kApplication, job, printer);
}

} // namespace GradeCardPrinting
