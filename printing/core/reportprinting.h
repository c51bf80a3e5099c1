// A report on printed pages: an underlined title, columns of lines of a
// label and a value, a bar chart, and a table whose header row stands at
// the top of every page it reaches; "Page n" at the foot of every page. A
// class is printed with it.
#pragma once

#include "listdescription.h"
#include "PrintListView.h"

struct Report {
    QString title;
    using Lines = std::vector<std::pair<QString, QString>>; // label, value
    std::vector<Lines> columns;                             // side by side
    QString chartTitle;
    std::vector<std::pair<QString, int>> bars; // label, count
    // Its column widths are shares of the table's width.
    ListDescription table;
};

// Prints with the page's font size as the body's; true when the document
// was ended normally, false after the failure message (env).
bool PrintReport(PageSurface &page, const Report &report, const PrintEnvironment &env);
