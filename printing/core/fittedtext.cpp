/*
 * Shortens a text to a page width by bisecting its prefix length.
 */
#include "fittedtext.h"

QString FittedText(const PageSurface &page, const QString &text, double width)
{
    const auto fits = [&](const QString &t) { return page.textWidth(t) < width; };
    if (text.isEmpty() || fits(text))
        return text;
    const QString dots = QStringLiteral("...");
    // The whole text has already failed, so high starts one below its length.
    qsizetype low = 0, high = text.size() - 1; // the answer lies in [low, high]
    while (low < high) {
        // Rounding up keeps the loop moving when high is low plus one.
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(text.left(middle) + dots))
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low) + dots;
}
