#include "gradecardprinting.h"

#include "context.h"
#include "frmCard.h"
#include "grading.h"
#include "listprinting.h"
#include "ShellActions.h"

#include <QCoreApplication>

const char *const kMessagePrintWithoutTotal
    = QT_TRANSLATE_NOOP("GradeCardPrinting",
                        "Please enter the total number of problems and click on the 'Grade List' button then click "
                        "on the 'Print' button.");

namespace GradeCardPrinting {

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
    const QString title = QCoreApplication::translate("GradeCardPrinting", "Markwell 3.0 Grade Card")
        + QString(5, QLatin1Char(' ')) + ShellActions::MarkwellProductUrl;
    return PrintList(ctx.platform, &card, DescribeList(card.ListView1), title, 14, kApplicationTitle, printer);
}

} // namespace GradeCardPrinting
