/*
 * Builds the five actions a grade list offers in its context menu and on its keys, and the helpers
 * they run. The copy commands put tab-separated rows on the clipboard, and the save commands ask
 * for a path and write through SaveOrTell. Saving as PDF and printing both go through
 * GradeCardPrinting::PrintGradeCard, and both first check that the grade card has rows, telling
 * the teacher a total is needed when it has none.
 */
#include "gradelistcommands.h"

#include "context.h"
#include "gradecardprinting.h"
#include "gradelisttext.h"
#include "printerseam.h"
#include "savefile.h"
#include "titles.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QTreeView>

namespace GradeListCommands {

namespace {

void copyRow(QTreeView *list)
{
    // Only the first selected row is copied; with nothing selected, the clipboard is left as it
    // was.
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(RowAsTabs(*list->model(), selected.first().row()));
}

// The grade card has rows only once a list was made for a total.
bool cardHasRows(AppContext &ctx, QWidget *owner)
{
    if (ctx.grader.cardRows.count() > 0)
        return true;
    GradeCardPrinting::TellTotalNeeded(ctx, owner);
    return false;
}

void saveCsv(AppContext &ctx, QTreeView *list)
{
    const auto path = ctx.platform.files.saveFile(
        list->window(), QCoreApplication::translate("GradeListCommands", "Save Grade List as CSV"),
        QCoreApplication::translate("GradeListCommands", "Grade List.csv"),
        QCoreApplication::translate("GradeListCommands", "CSV files (*.csv)"));
    // With no path chosen, nothing is written.
    if (!path)
        return;
    SaveOrTell(ctx, list->window(), *path, ListAsCsv(*list->model()),
               QCoreApplication::translate("GradeListCommands", "The grade list"), Titles::kGrader);
}

void savePdf(AppContext &ctx, QTreeView *list)
{
    if (!cardHasRows(ctx, list->window()))
        return;
    const auto path = ctx.platform.files.saveFile(
        list->window(), QCoreApplication::translate("GradeListCommands", "Save Grade Card as PDF"),
        QCoreApplication::translate("GradeListCommands", "Grade Card.pdf"),
        QCoreApplication::translate("GradeListCommands", "PDF files (*.pdf)"));
    if (!path)
        return;
    // Drawn whole in memory first: the file is replaced only by a complete
    // document, and nothing waits on a path that is not a regular file.
    PdfPrinterSeam pdf;
    // The file is written only when PrintGradeCard reports the document was ended; otherwise
    // nothing is saved.
    if (GradeCardPrinting::PrintGradeCard(ctx, &pdf))
        SaveOrTell(ctx, list->window(), *path, pdf.document(),
                   QCoreApplication::translate("GradeListCommands", "The grade card"), Titles::kGrader);
}

void printOnChosenPrinter(AppContext &ctx, QTreeView *list)
{
    if (!cardHasRows(ctx, list->window()))
        return;
    // The dialog seam is made on each call but is used only when the platform gives no chosen
    // printer.
    ChosenPrinterSeam dialog;
    GradeCardPrinting::PrintGradeCard(ctx, ctx.platform.chosenPrinter ? ctx.platform.chosenPrinter : &dialog);
}

} // namespace

Commands AddTo(AppContext &ctx, QTreeView *list)
{
    struct Command {
        const char *name;
        QString caption;
        QKeySequence keys;
        std::function<void()> run;
    };
    // This order fixes the order of the context menu and of the Commands fields returned below:
    // copy, copy all, PDF, CSV, print.
    const Command commands[] = {
        {"actCopy", QCoreApplication::translate("GradeListCommands", "Copy"), QKeySequence::Copy,
         [list] { copyRow(list); }},
        {"actCopyAll", QCoreApplication::translate("GradeListCommands", "Copy All Rows"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         [list] { QGuiApplication::clipboard()->setText(RowsAsTabs(*list->model())); }},
        {"actSavePdf", QCoreApplication::translate("GradeListCommands", "Save as PDF..."),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [&ctx, list] { savePdf(ctx, list); }},
        {"actSaveCsv", QCoreApplication::translate("GradeListCommands", "Save as CSV..."),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [&ctx, list] { saveCsv(ctx, list); }},
        {"actPrint", QCoreApplication::translate("GradeListCommands", "Print..."), QKeySequence::Print,
         [&ctx, list] { printOnChosenPrinter(ctx, list); }},
    };
    std::vector<QAction *> actions;
    for (const Command &c : commands) {
        // Parented to the list, so each action is deleted with it.
        auto *action = new QAction(c.caption, list);
        action->setObjectName(QLatin1String(c.name));
        action->setShortcut(c.keys);
        // A shortcut fires only while this list or one of its children has focus, so the two
        // lists, which both add these keys, each answer only their own.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(action, &QAction::triggered, list, c.run);
        list->addAction(action);
        actions.push_back(action);
    }
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    return {actions[0], actions[1], actions[2], actions[3], actions[4]};
}

} // namespace GradeListCommands
