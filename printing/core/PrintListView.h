// Prints a list as a paginated table on a page surface: an optional
// underlined title on the first page, a header row of raised grey cells at
// the top of every page, one outlined cell per column and item, and
// "Page n" at the foot of every page.
#pragma once

#include "listdescription.h"
#include "pagesurface.h"

#include <functional>

// What printing takes from the display and the desktop.
struct PrintEnvironment {
    int px = 15; // the display's twips per pixel
    int py = 15;
    std::function<void(bool busy)> busyPointer = [](bool) {};
    // Shown on failure: the text, with failureTitle.
    std::function<void(const QString &text, const QString &title)> failureMessage
        = [](const QString &, const QString &) {};
    QString failureTitle;
};

// Returns true when the document was ended normally, false after the
// failure message (the print job is then left as it is).
bool gPrintListView(PageSurface &page, const ListDescription &list, const QString &title, const PrintEnvironment &env);

// The failure message's text for a failure.
QString PrintFailureText(const PrintFailure &failure);
