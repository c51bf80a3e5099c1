// How the countdown is shown beyond what the timer always shows: counting
// on past the end ("+00:42", overtime), and in projector mode a ring round
// the screen or a bar under the digits for the time left at a glance. Both
// off until the teacher turns them on. Kept in a small file of its own
// beside the timer settings (two lines: overtime as "True" or "False", the
// glance as "Off", "Ring" or "Bar").
#pragma once

#include <optional>
#include <QByteArray>

enum class Glance { Off, Ring, Bar };

struct DisplayOptions {
    bool overtime = false;
    Glance glance = Glance::Off;
    bool operator==(const DisplayOptions &) const = default;
};

QByteArray WriteDisplayOptions(const DisplayOptions &options);
// Nothing when the text does not hold the two values.
std::optional<DisplayOptions> ReadDisplayOptions(const QByteArray &bytes);
