// The countdown engine. It holds the time: the minutes and the seconds as
// the exact texts the display shows ("7" set in minutes reads "007", as it
// always has), with their values, so that the seconds left are always known
// without reading anything back. The window is told each new time by one
// push (showTime) and asks the engine whatever else it shows. It works
// against CountdownSurroundings, which the timer window (or a test) provides.
//
// Each tick takes one second off. Ticks that never came (the event loop was
// blocked, the machine slept) are made up at the next one: the display is
// kept no further behind the clock, measured from the last Start, than a
// whole second, and never ahead of it by more than the ticks themselves. A
// tick that arrives off its whole second from Start brings the next one
// back onto it, so that the end comes on time even after a stall.
//
// When the window asks for it, the display counts on past the end as
// "+mm:ss" until Stop or Clear (overtime).
#pragma once

#include "buzzers.h"
#include "countdownclock.h"
#include "messageicon.h"

#include <optional>
#include <QString>

class CountdownSurroundings {
public:
    virtual ~CountdownSurroundings() = default;
    // The display now reads minutes, a colon and seconds.
    virtual void showTime(const QString &minutes, const QString &seconds) = 0;
    virtual bool entryOpen() const = 0;
    virtual void setEntryOpen(bool open) = 0;
    virtual QString entryText() const = 0;
    virtual void setEntryText(const QString &text) = 0;
    virtual bool minutesSelected() const = 0;
    virtual bool ticking() const = 0; // the 1000 ms tick is running
    virtual void setTicking(bool on) = 0;
    // The next tick in `ms`, and the ones after it 1000 ms apart again.
    virtual void nextTickIn(qint64 ms) { Q_UNUSED(ms) }
    virtual void message(const QString &text, const QString &title, MessageIcon icon) = 0;
    // The end's message; a window may show more around it.
    virtual void timeUp(const QString &text, const QString &title) { message(text, title, MessageIcon::None); }
    virtual void play(TimerSound sound) = 0;
    virtual bool soundOn() const = 0;
    virtual BuzzerChoice buzzer() = 0;
    // Whether the display counts on past the end.
    virtual bool countsOvertime() const { return false; }
    // A countdown began from its set time (not resumed after a Stop).
    virtual void countdownBegan(int seconds) { Q_UNUSED(seconds) }
};

// A countdown entry read as a number: a decimal number with an optional
// leading minus and fraction, nothing else (no blanks, plus sign or
// exponent, which would not survive the leading zero of a short entry).
std::optional<double> CountdownNumber(const QString &text);

// An entry in minutes and seconds, "m:ss" ("1:30", "0:45", "99:59"): the
// seconds it stands for, or nothing when it is not one.
std::optional<int> MinutesAndSeconds(const QString &text);

// The most a countdown can be given by a minute more: 99:59.
inline constexpr int kMostSeconds = 99 * 60 + 59;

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
    void AddMinuteCommand();
    void TakeMinuteCommand();
    // A recent time: set as Set would set it, and started.
    void StartRecent(int seconds);

    void SetCountdown();
    void StartCountdown();
    void StopCountdown();
    void ClearCountdown();
    void Tick();
    void PlayBuzzer();
    // A minute more (never above 99:59) or less (never below 00:01, so that
    // the end still comes from a tick), running or stopped, once the timer
    // is set; false when nothing changed.
    bool AddMinute();
    bool TakeMinute();

    // What the display shows, and what it stands for.
    const QString &MinutesText() const { return m_minutesText; }
    const QString &SecondsText() const { return m_secondsText; }
    int Minutes() const { return m_minutes; } // in overtime, past the end
    int Seconds() const { return m_seconds; }
    int SecondsLeft() const { return m_overtime ? 0 : m_minutes * 60 + m_seconds; }
    // The seconds left when the countdown was set, or more after a minute
    // more: what a full ring stands for.
    int FullSeconds() const { return m_fullSeconds; }
    bool InOvertime() const { return m_overtime; }
    // Not 0 while the timer is set.
    qint16 SetAmount() const { return m_setAmount; }

private:
    void playIfOn(TimerSound sound);
    void setTime(const QString &minutesText, int minutes, const QString &secondsText, int seconds);
    void setSeconds(int seconds); // as mm:ss, minutes from 0
    void show();
    bool takeOneSecond();
    void keepInPhase(qint64 now);
    void endOfCountdown();
    void countOvertime();
    void endOvertime();
    void setAccepted(qint16 amount);

    CountdownSurroundings &m_s;
    CountdownClock m_clock;
    QString m_minutesText = QStringLiteral("00");
    QString m_secondsText = QStringLiteral("00");
    int m_minutes = 0;
    int m_seconds = 0;
    int m_fullSeconds = 0;
    qint16 m_setAmount = 0;    // the last accepted entry; 0 while not set
    bool m_fresh = false;      // set, and not started since
    bool m_overtime = false;   // counting on past the end
    qint64 m_startedAt = 0;    // the clock at the last Start (in overtime, at the end)
    qint64 m_secondsTaken = 0; // since then
};
