// The grade calculator's three options as checkable commands of its
// Options menu: half points, decimals and a row for 0 wrong. A change is
// kept in memory, written to the options file at once, and then handed on.
#pragma once

#include <functional>

struct AppContext;
class QMenu;

void AddGradeOptions(AppContext &ctx, QMenu *menu, std::function<void()> changed);
