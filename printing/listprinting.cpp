/*
 * Turns a tree view's model into a list description and prints such descriptions on a page
 * surface. DescribeList reads the headers, widths, alignments and every row. PrintOn picks the
 * printer seam, opens the job, sets the font size and builds the environment its drawing callback
 * gets. PrintList is PrintOn with the paginated list printer as that callback.
 */
#include "listprinting.h"

#include "printerseam.h"
#include "PrintListView.h"
#include "seams.h"
#include "twips.h"

#include <QApplication>
#include <QScreen>
#include <QTreeView>

ListDescription DescribeList(const QTreeView *list)
{
    ListDescription d;
    const QAbstractItemModel *model = list->model();
    const int columns = model->columnCount();
    for (int c = 0; c < columns; ++c) {
        const Qt::Alignment a = Qt::Alignment(model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt())
            & Qt::AlignHorizontal_Mask;
        // Right wins over centre when a header asks for both; a header with no horizontal flag
        // falls to Left.
        const ColumnAlignment alignment = a & Qt::AlignRight ? ColumnAlignment::Right
            : a & Qt::AlignHCenter                           ? ColumnAlignment::Centre
                                                             : ColumnAlignment::Left;
        // Widths turn from screen pixels into twips, and the last field numbers the columns from
        // 1.
        d.columns.push_back({model->headerData(c, Qt::Horizontal).toString(),
                             double(list->columnWidth(c) * kTwipsPerPixel), alignment, c + 1});
    }
    const int count = model->rowCount();
    d.items.reserve(count);
    for (int r = 0; r < count; ++r) {
        // The first column's text heads the row and the other columns follow as sub-items, so a
        // model of three columns gives each item two.
        ListItem row{model->index(r, 0).data().toString(), {}};
        for (int c = 1; c < columns; ++c)
            row.subItems.append(model->index(r, c).data().toString());
        d.items.push_back(std::move(row));
    }
    return d;
}

bool PrintOn(Platform &platform, QWidget *owner, PrinterSeam *printer, double fontSize, const QString &failureTitle,
             const PrintJob &job, const std::function<bool(PageSurface &, const PrintEnvironment &)> &print)
{
    DefaultPrinterSeam defaultPrinter;
    // The printer passed in wins, then the platform's, then the default printer held on this stack
    // frame for the call.
    PrinterSeam &seam = printer ? *printer : platform.printer ? *platform.printer : defaultPrinter;
    const std::unique_ptr<PageSurface> page = seam.open(job);
    if (!page)
        return false;
    page->setFontSize(fontSize);
    PrintEnvironment env;
    // The drawing's pixel unit is the display's, in whole twips.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Truncated to whole twips: 96 dots per inch gives 15, and 120 gives 12. Without a screen
        // the environment keeps its own values.
        env.px = int(1440 / screen->logicalDotsPerInchX());
        env.py = int(1440 / screen->logicalDotsPerInchY());
    }
    env.busyPointer = [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    // Captures platform and owner by reference, so it is usable only while print runs.
    env.failureMessage = [&](const QString &text, const QString &boxTitle) {
        platform.messages.show(owner, text, boxTitle, MessageIcon::Exclamation);
    };
    env.failureTitle = failureTitle;
    return print(*page, env);
}

bool PrintList(Platform &platform, QWidget *owner, const ListDescription &list, const QString &title, double fontSize,
               const QString &failureTitle, const PrintJob &job, PrinterSeam *printer)
{
    return PrintOn(
        platform, owner, printer, fontSize, failureTitle, job,
        [&](PageSurface &page, const PrintEnvironment &env) { return gPrintListView(page, list, title, env); });
}
