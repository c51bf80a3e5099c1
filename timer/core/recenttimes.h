// The last few different countdowns a teacher started, newest first, each
// as the seconds it was set to, so that one can be started again in one
// step; and their small file beside the timer settings (one line each, the
// seconds in the settings files' number form).
#pragma once

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

struct RecentTimes {
    static constexpr qsizetype kKept = 5;
    QList<int> seconds; // newest first, no two alike

    // The countdown just begun goes first, and the same time further down
    // goes; true when the list changed.
    bool add(int begun);
    bool operator==(const RecentTimes &) const = default;
};

QByteArray WriteRecentTimes(const RecentTimes &recent);
// Nothing when a line is not a countdown's seconds; lines after the
// fifth are ignored.
std::optional<RecentTimes> ReadRecentTimes(const QByteArray &bytes);

// A recent time as the menu names it: "5 minutes", "1:30", "30 seconds".
QString RecentTimeName(int seconds);
