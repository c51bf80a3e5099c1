// The countdown engine. Its remaining time is the pair of two-digit display
// texts, minutes and seconds: every tick reads them back and writes the
// next pair, so there is no separate counter to drift from what the class
// sees. It works against CountdownSurroundings, which the timer window (or
// a test) provides.
//
// Each tick takes one second off. Ticks that never came (the event loop was
// blocked, the machine slept) are made up at the next one: the display is
// kept no further behind the clock, measured from the last Start, than a
// whole second, and never ahead of it by more than the ticks themselves.
#pragma once

#include "buzzers.h"
#include "countdownclock.h"
#include "messageicon.h"

#include <array>
#include <optional>
#include <QString>

class CountdownSurroundings {
public:
    virtual ~CountdownSurroundings() = default;
    virtual QString minutesText() const = 0;
    virtual QString secondsText() const = 0;
    virtual void setMinutesText(const QString &text) = 0;
    virtual void setSecondsText(const QString &text) = 0;
    virtual bool entryOpen() const = 0;
    virtual void setEntryOpen(bool open) = 0;
    virtual QString entryText() const = 0;
    virtual void setEntryText(const QString &text) = 0;
    virtual bool minutesSelected() const = 0;
    virtual bool ticking() const = 0; // the 1000 ms tick is running
    virtual void setTicking(bool on) = 0;
    virtual void message(const QString &text, const QString &title, MessageIcon icon) = 0;
    // The end's message; a window may show more around it.
    virtual void timeUp(const QString &text, const QString &title) { message(text, title, MessageIcon::None); }
    virtual void play(TimerSound sound) = 0;
    virtual bool soundOn() const = 0;
    virtual BuzzerChoice buzzer() = 0;
};

// A countdown entry read as a number: a decimal number with an optional
// leading minus and fraction, nothing else (no blanks, plus sign or
// exponent, which would not survive the leading zero of a short entry).
std::optional<double> CountdownNumber(const QString &text);

class Countdown {
public:
    explicit Countdown(CountdownSurroundings &surroundings, CountdownClock clock = MonotonicMs)
        : m_s(surroundings), m_clock(std::move(clock))
    {
    }

    // The teacher's commands: a feedback sound, then the operation.
    void SetCommand();
    void StartCommand();
    void StopCommand();
    void ClearCommand();
    void EnterKey();

    void SetCountdown();
    void StartCountdown();
    void StopCountdown();
    void ClearCountdown();
    void Tick();
    void PlayBuzzer();

    qint16 SetAmount() const { return m_setAmount; }

private:
    void playIfOn(TimerSound sound);
    bool takeOneSecond();
    void endOfCountdown();

    CountdownSurroundings &m_s;
    CountdownClock m_clock;
    qint16 m_setAmount = 0;    // the last accepted entry; 0 while not set
    qint64 m_startedAt = 0;    // the clock at the last Start
    qint64 m_secondsTaken = 0; // since then
};

extern const QString kTimerTitle;
