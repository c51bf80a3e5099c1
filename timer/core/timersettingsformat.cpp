/*
 * Converts the timer settings record to and from its file: the background colour as a whole
 * number, then each flag of kFlags in order.
 */
#include "timersettingsformat.h"

#include "textfields.h"

#include <array>

using namespace textfields;

namespace {

// The flag fields in file order (lines 2 to 11).
constexpr std::array kFlags
    = {&TimerSettings::Minutes, &TimerSettings::Seconds, &TimerSettings::Warning, &TimerSettings::Buzzer,
       &TimerSettings::Drop,    &TimerSettings::Blip,    &TimerSettings::Alarm,   &TimerSettings::Beep,
       &TimerSettings::SoundOn, &TimerSettings::SoundOff};

} // namespace

QString FlagText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> FlagValue(const QString &text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double n = text.toDouble(&ok);
    // Any number counts as a flag, 0 as false and anything else as true, so "1" and "0.5" both
    // read as true.
    if (ok)
        return n != 0;
    return std::nullopt;
}

bool IsSet(const QString &flag) { return FlagValue(flag).value_or(false); }

QByteArray WriteTimerSettings(const TimerSettings &settings)
{
    QString text = numberLine(settings.BackColor);
    for (auto field : kFlags)
        text += FlagText(IsSet(settings.*field)) + kLineEnd;
    return toCodePage(text);
}

std::optional<TimerSettings> ReadTimerSettings(const QByteArray &bytes)
{
    FieldReader reader(fromCodePage(bytes));
    TimerSettings settings;
    const auto color = reader.whole<qint32>();
    if (!color)
        return std::nullopt;
    settings.BackColor = *color;
    for (auto field : kFlags) {
        const auto value = reader.text();
        if (!value || !FlagValue(*value))
            return std::nullopt;
        // The text is kept as read, not turned into "True" or "False", so "1" stays "1" in memory
        // until written again.
        settings.*field = *value;
    }
    return settings;
}
