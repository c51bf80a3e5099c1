// Printing a list view of a window: its description, the busy pointer and
// the failure message around the paginated printing.
#pragma once

#include "listdescription.h"
#include "printerseam.h"
#include "PrintListView.h"

#include <functional>

struct Platform;
class QTreeView;
class QWidget;

// What a report list shows: its headers, column widths and alignments,
// and every row of its model.
ListDescription DescribeList(const QTreeView *list);

// Opens a print job (as the job given) on the default printer, or on the
// one given, with the body font at fontSize points, and runs print on its
// page with the display's pixel unit, the busy pointer and a failure told
// in a box titled failureTitle. False when nothing was printed (a
// cancelled print dialog tells nothing).
bool PrintOn(Platform &platform, QWidget *owner, PrinterSeam *printer, double fontSize, const QString &failureTitle,
             const PrintJob &job, const std::function<bool(PageSurface &, const PrintEnvironment &)> &print);

// Prints with the body font at fontSize points, title above the table, as
// the job given, on the default printer or on the given one; true when the
// document was ended normally. A failure is told in a box titled
// failureTitle; a cancelled print dialog prints nothing and tells nothing.
bool PrintList(Platform &platform, QWidget *owner, const ListDescription &list, const QString &title, double fontSize,
               const QString &failureTitle, const PrintJob &job, PrinterSeam *printer = nullptr);
