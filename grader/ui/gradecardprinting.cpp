#include "gradecardprinting.h"

#include "context.h"
#include "frmCard.h"
#include "grading.h"
#include "listprinting.h"
#include "numbers.h"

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
    const int whole = total.halves / 2;
    if (total.halves % 2 == 0)
        return QCoreApplication::translate("GradeCardPrinting", "Markwell 3.0 Grade Card – %n problem(s)", nullptr,
                                           whole);
    return QCoreApplication::translate("GradeCardPrinting", "Markwell 3.0 Grade Card – %1 problems")
        .arg(PointsText(total, DecimalPoint()));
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
                               QStringLiteral("Markwell 3.0"), MessageIcon::None);
}

bool PrintGradeCard(AppContext &ctx, PrinterSeam *printer)
{
    frmCard &card = ctx.windows.get<frmCard>();
    const QString title = QCoreApplication::translate("GradeCardPrinting", "Markwell 3.0 Grade Card");
    const PrintJob job{JobTitle(ctx.grader.problemTotal),
                       QCoreApplication::translate("GradeListCommands", "Grade Card.pdf")};
    return PrintList(ctx.platform, &card, DescribeList(card.ListView1), title, 14, kApplicationTitle, job, printer);
}

} // namespace GradeCardPrinting
