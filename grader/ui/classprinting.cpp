#include "classprinting.h"

#include "classmodel.h"
#include "context.h"
#include "listprinting.h"
#include "printerseam.h"
#include "savefile.h"
#include "titles.h"

#include <QCoreApplication>

namespace ClassPrinting {

namespace {

bool printOn(AppContext &ctx, QWidget *owner, PrinterSeam *printer, const Report &report, const QString &name)
{
    // Named as the class is: its file offered when printing to a file.
    const PrintJob job{report.title, name + QStringLiteral(".pdf")};
    return PrintOn(ctx.platform, owner, printer, 11, Titles::kApplication, job,
                   [&](PageSurface &page, const PrintEnvironment &env) { return PrintReport(page, report, env); });
}

} // namespace

Report ClassReport(const ClassModel &model, const QString &name)
{
    Report r;
    r.title = QCoreApplication::translate("ClassPrinting", "%1 Class Grades - %2").arg(Titles::kGrader, name);
    const ClassSummary summary = model.summary();
    // The figures on the left, the letters' counts beside them.
    r.columns.resize(2);
    for (const SummaryLine &line : SummaryLines(summary, model.grading()))
        r.columns[line.letter ? 1 : 0].emplace_back(line.label, line.value);
    r.chartTitle = QCoreApplication::translate("ClassPrinting", "Letter Grades");
    for (const LetterCount &l : summary.letters)
        r.bars.emplace_back(l.letter, l.count);
    // The table as the window shows it: the total stands in the summary.
    const ClassSheet sheet(model);
    const std::pair<ClassColumn, double> columns[]
        = {{ClassColumn::Student, 4}, {ClassColumn::Wrong, 1.2}, {ClassColumn::Percent, 2}, {ClassColumn::Letter, 2}};
    for (const auto &[column, share] : columns)
        r.table.columns.push_back({ClassHeading(column), share,
                                   column == ClassColumn::Student ? ColumnAlignment::Left : ColumnAlignment::Centre,
                                   int(r.table.columns.size()) + 1});
    r.table.items.reserve(size_t(sheet.rowCount()));
    for (int row = 0; row < sheet.rowCount(); ++row) {
        ListItem item{sheet.index(row, int(ClassColumn::Student)).data().toString(), {}};
        for (const auto &[column, share] : columns)
            if (column != ClassColumn::Student)
                item.subItems << sheet.index(row, int(column)).data().toString();
        r.table.items.push_back(std::move(item));
    }
    return r;
}

void Print(AppContext &ctx, QWidget *owner, const ClassModel &model, const QString &name)
{
    ChosenPrinterSeam dialog;
    printOn(ctx, owner, ctx.platform.chosenPrinter ? ctx.platform.chosenPrinter : &dialog, ClassReport(model, name),
            name);
}

void SaveAsPdf(AppContext &ctx, QWidget *owner, const ClassModel &model, const QString &name)
{
    const auto path = ctx.platform.files.saveFile(
        owner, QCoreApplication::translate("ClassPrinting", "Save the Class as PDF"), name + QStringLiteral(".pdf"),
        QCoreApplication::translate("ClassPrinting", "PDF files (*.pdf)"));
    if (!path)
        return;
    // Drawn whole in memory first: the file is replaced only by a complete
    // document, and nothing waits on a path that is not a regular file.
    PdfPrinterSeam pdf;
    if (printOn(ctx, owner, &pdf, ClassReport(model, name), name))
        SaveOrTell(ctx, owner, *path, pdf.document(), QCoreApplication::translate("ClassPrinting", "The class"),
                   Titles::kGrader);
}

} // namespace ClassPrinting
