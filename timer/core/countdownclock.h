// The clock a countdown is measured against: milliseconds that only ever go
// forward and that keep counting while the machine sleeps, so that a
// countdown woken from a suspend knows how long it slept.
#pragma once

#include <functional>
#include <QtGlobal>

using CountdownClock = std::function<qint64()>;

// The system's own such clock.
qint64 MonotonicMs();
