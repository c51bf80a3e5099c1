// A text cut to the width it is printed in.
#pragma once

#include "pagesurface.h"

// The text as it fits the width in the page's current font: whole, or the
// longest beginning of it that fits with "..." after it (just "..." when
// none does). Found by halving, so a letter of thousands of characters is
// measured a few dozen times, not once per character.
QString FittedText(const PageSurface &page, const QString &text, double width);
