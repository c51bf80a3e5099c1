// The timer's sounds, and the six buzzers that can end a countdown in one
// table: each buzzer's flag in the settings record and the sound it plays.
// Everything that maps a buzzer to something else looks it up here.
#pragma once

#include "timersettingsformat.h"

#include <array>

enum class TimerSound { Warning, BuzzerHeavy, Alarm, Beep, Blip, Drop, TicToc, Click };

enum class Buzzer { Warning, Heavy, Alarm, Beep, Blip, Drop };
inline constexpr int kBuzzerCount = 6;

struct BuzzerRow {
    Buzzer id;
    QString TimerSettings::*flag;
    TimerSound sound;
};

inline constexpr std::array<BuzzerRow, kBuzzerCount> kBuzzers{{
    {Buzzer::Warning, &TimerSettings::Warning, TimerSound::Warning},
    {Buzzer::Heavy, &TimerSettings::Buzzer, TimerSound::BuzzerHeavy},
    {Buzzer::Alarm, &TimerSettings::Alarm, TimerSound::Alarm},
    {Buzzer::Beep, &TimerSettings::Beep, TimerSound::Beep},
    {Buzzer::Blip, &TimerSettings::Blip, TimerSound::Blip},
    {Buzzer::Drop, &TimerSettings::Drop, TimerSound::Drop},
}};

constexpr const BuzzerRow &RowOf(Buzzer b) { return kBuzzers[size_t(b)]; }

// When a file or a slip marks several buzzers, the order in which they are
// looked at decides which one a group keeps or which sound plays last.
using BuzzerOrder = std::array<Buzzer, kBuzzerCount>;
// The settings file's lines, and the order its read selects the options in.
inline constexpr BuzzerOrder kFileOrder{Buzzer::Warning, Buzzer::Heavy, Buzzer::Drop,
                                        Buzzer::Blip,    Buzzer::Alarm, Buzzer::Beep};
// The chooser's own load step, and the countdown's buzzer.
inline constexpr BuzzerOrder kChooserOrder{Buzzer::Warning, Buzzer::Heavy, Buzzer::Alarm,
                                           Buzzer::Beep,    Buzzer::Blip,  Buzzer::Drop};
// The chooser's "Play Sound" button.
inline constexpr BuzzerOrder kPlaySoundOrder{Buzzer::Warning, Buzzer::Heavy, Buzzer::Beep,
                                             Buzzer::Alarm,   Buzzer::Blip,  Buzzer::Drop};

// Which buzzer options are selected (in normal use exactly one).
class BuzzerChoice {
public:
    BuzzerChoice() = default;
    explicit BuzzerChoice(Buzzer only) { set(only, true); }
    bool operator[](Buzzer b) const { return m_selected[size_t(b)]; }
    void set(Buzzer b, bool selected) { m_selected[size_t(b)] = selected; }

private:
    std::array<bool, kBuzzerCount> m_selected{};
};
