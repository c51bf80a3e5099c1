#include "gradecardprinting.h"

#include "context.h"
#include "frmCard.h"
#include "frmMake.h"
#include "listprinting.h"
#include "numbers.h"

#include <QCoreApplication>
#include <QLineEdit>

const char *const kMessagePrintWithoutTotal
    = QT_TRANSLATE_NOOP("GradeCardPrinting",
                        "Please enter the total number of problems and click on the 'Grade List' button then click "
                        "on the 'Print' button.");

namespace GradeCardPrinting {

void Print(AppContext &ctx, QWidget *owner)
{
    const auto total = ReadWholeNumber(ctx.windows.get<frmMake>().txtTotalNum->text());
    ctx.grader.problemTotal = total.value_or(0);
    if (ctx.grader.problemTotal != 0)
        PrintGradeCard(ctx);
    else
        TellTotalNeeded(ctx, owner);
}

void TellTotalNeeded(AppContext &ctx, QWidget *owner)
{
    ctx.platform.messages.show(owner, QCoreApplication::translate("GradeCardPrinting", kMessagePrintWithoutTotal),
                               QStringLiteral("Markwell 3.0"), MessageIcon::None);
}

void PrintGradeCard(AppContext &ctx, PrinterSeam *printer)
{
    frmCard &card = ctx.windows.get<frmCard>();
    const QString title = QCoreApplication::translate("GradeCardPrinting", "Markwell 3.0 Grade Card");
    const PrintJob job{QCoreApplication::translate("GradeCardPrinting", "Markwell 3.0 Grade Card – %n problem(s)",
                                                   nullptr, ctx.grader.problemTotal),
                       QCoreApplication::translate("GradeListCommands", "Grade Card.pdf")};
    PrintList(ctx.platform, &card, DescribeList(card.ListView1), title, 14, kApplicationTitle, job, printer);
}

} // namespace GradeCardPrinting
