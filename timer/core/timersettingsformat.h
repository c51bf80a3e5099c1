// The timer settings: the in-memory record and its file of eleven lines
// (background colour, unit, buzzer and sound switch).
#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

// Flags are held as the texts they have in the file ("True" or "False").
// Until a file has been read the record holds the windows' design state:
// blue, minutes, the Warning buzzer and sounds on.
struct TimerSettings {
    qint32 BackColor = 0xFF0000;
    QString Minutes = QStringLiteral("True"), Seconds = QStringLiteral("False");
    QString Warning = QStringLiteral("True"), Buzzer = QStringLiteral("False"), Drop = QStringLiteral("False"),
            Blip = QStringLiteral("False"), Alarm = QStringLiteral("False"), Beep = QStringLiteral("False");
    QString SoundOn = QStringLiteral("True"), SoundOff = QStringLiteral("False");

    bool operator==(const TimerSettings &) const = default;
};

// "True" or "False" for a truth value.
QString FlagText(bool on);
// A flag text as a truth value: "True" or "False" in any letter case, or a
// number (0 is false). Nothing for any other text.
std::optional<bool> FlagValue(const QString &text);
// FlagValue for a text already accepted by ReadTimerSettings.
bool IsSet(const QString &flag);

QByteArray WriteTimerSettings(const TimerSettings &settings);
// Nothing when the text does not hold eleven values of the right kinds.
std::optional<TimerSettings> ReadTimerSettings(const QByteArray &bytes);
