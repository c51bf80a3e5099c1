// A class on paper: its title, the summary, the chart of its letters and
// the table of its students, printed on a printer the teacher picks or
// saved as a PDF.
#pragma once

#include "reportprinting.h"

struct AppContext;
class ClassModel;
class QWidget;

namespace ClassPrinting {
// What the printed class holds; name is the class's own (its file's).
Report ClassReport(const ClassModel &model, const QString &name);
// On a printer chosen in the print dialog.
void Print(AppContext &ctx, QWidget *owner, const ClassModel &model, const QString &name);
// As a PDF file, where the teacher says.
void SaveAsPdf(AppContext &ctx, QWidget *owner, const ClassModel &model, const QString &name);
} // namespace ClassPrinting
