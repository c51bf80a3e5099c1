// The warning colour: whether the last seconds of a countdown show in a
// colour of their own, how many seconds, and which colour. Kept in a small
// file of its own beside the timer settings (three lines: the switch as
// "True" or "False", the seconds, the colour), so that the timer's own file
// never changes. Off until the teacher turns it on.
#pragma once

#include <optional>
#include <QByteArray>

struct WarningSettings {
    bool on = false;
    int seconds = 10;        // 1 to 99
    qint32 color = 0x0000FF; // red, as a raw colour value
    bool operator==(const WarningSettings &) const = default;
};

QByteArray WriteWarningSettings(const WarningSettings &settings);
// Nothing when the text does not hold the three values, or the seconds are
// outside 1 to 99.
std::optional<WarningSettings> ReadWarningSettings(const QByteArray &bytes);

// Whether a countdown with this many seconds left shows the warning colour.
bool ShowsWarning(const WarningSettings &settings, double secondsLeft);
