// Printing the grade card, which the grader window's menus and toolbar and
// the grade card window's own Print button share.
#pragma once

#include <QString>

struct AppContext;
class PrinterSeam;
class QWidget;

extern const char *const kMessagePrintWithoutTotal; // in English; shown translated

namespace GradeCardPrinting {
// Prints the grade card as its list stands, unless the total (as typed in
// the grader window's total box) reads as 0.
void Print(AppContext &ctx, QWidget *owner, const QString &totalText);
// Prints the grade card window's list, creating the window if need be, on
// the default printer or the one given; true when the document was ended.
bool PrintGradeCard(AppContext &ctx, PrinterSeam *printer = nullptr);
// Tells the teacher that a card needs a total first (kMessagePrintWithoutTotal).
void TellTotalNeeded(AppContext &ctx, QWidget *owner);
} // namespace GradeCardPrinting
