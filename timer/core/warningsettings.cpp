/*
 * Writes and reads the warning colour's file: the switch, the seconds and the colour, one per
 * line.
 */
#include "warningsettings.h"

#include "textfields.h"
#include "timersettingsformat.h"

using namespace textfields;

QByteArray WriteWarningSettings(const WarningSettings &settings)
{
    return toCodePage(FlagText(settings.on) + kLineEnd + numberLine(settings.seconds) + numberLine(settings.color));
}

std::optional<WarningSettings> ReadWarningSettings(const QByteArray &bytes)
{
    FieldReader reader(fromCodePage(bytes));
    const auto on = reader.text();
    const auto seconds = reader.whole<qint32>();
    const auto color = reader.whole<qint32>();
    if (!on || !FlagValue(*on) || !seconds || *seconds < 1 || *seconds > 99 || !color)
        return std::nullopt;
    return WarningSettings{IsSet(*on), *seconds, *color};
}

bool ShowsWarning(const WarningSettings &settings, double secondsLeft)
{
    // No time left never shows the warning: with 10 set, 10 seconds down to a fraction above 0 do,
    // 0 does not.
    return settings.on && secondsLeft > 0 && secondsLeft <= settings.seconds;
}
