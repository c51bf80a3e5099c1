/*
 * Keeps the recent times in order, writes them one number line each, reads them back and names one
 * for the menu.
 */
#include "recenttimes.h"

#include "countdown.h"
#include "textfields.h"

#include <QCoreApplication>

using namespace textfields;

bool RecentTimes::add(int begun)
{
    // A repeat of the newest time changes nothing, so the caller can skip saving.
    if (!seconds.isEmpty() && seconds.first() == begun)
        return false;
    // An older copy moves to the front instead: with 300, 90, 60 kept, adding 60 gives 60, 300,
    // 90.
    seconds.removeAll(begun);
    seconds.prepend(begun);
    if (seconds.size() > kKept)
        seconds.resize(kKept);
    return true;
}

QByteArray WriteRecentTimes(const RecentTimes &recent)
{
    QString text;
    for (int s : recent.seconds)
        text += numberLine(s);
    return toCodePage(text);
}

std::optional<RecentTimes> ReadRecentTimes(const QByteArray &bytes)
{
    RecentTimes recent;
    const QStringList lines = fromCodePage(bytes).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString value = line.trimmed();
        if (value.isEmpty())
            continue;
        bool ok = false;
        const int s = value.toInt(&ok);
        // 99 minutes and 99 seconds, set in two passes, is the longest.
        if (!ok || s < 1 || s > 99 * 60 + 99)
            return std::nullopt;
        // Repeats and times beyond kKept are dropped, though every line must still be a valid time
        // or the whole read fails.
        if (recent.seconds.size() < RecentTimes::kKept && !recent.seconds.contains(s))
            recent.seconds << s;
    }
    return recent;
}

QString RecentTimeName(int seconds)
{
    const int minutes = seconds / 60, rest = seconds % 60;
    if (rest == 0)
        return QCoreApplication::translate("RecentTimes", "%n minute(s)", nullptr, minutes);
    if (minutes == 0)
        return QCoreApplication::translate("RecentTimes", "%n second(s)", nullptr, seconds);
    // 90 seconds gives "1:30", the rest padded to two digits.
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}
