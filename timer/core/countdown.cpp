#include "countdown.h"

#include "titles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QCoreApplication>
#include <QRegularExpression>
#include <utility>

namespace {

const char *const kRangeMessage = QT_TRANSLATE_NOOP("Countdown", "Please enter a number from 1 to 99.");

// A tick further than this from its whole second since Start moves the
// next one back onto it; closer, the beat is left alone.
constexpr qint64 kPhaseSlackMs = 10;

// At least two digits ("00" to "99"), made once: every tick writes one.
const QString &twoDigit(int value)
{
    static const std::array<QString, 100> texts = [] {
        std::array<QString, 100> t;
        for (int i = 0; i < 100; ++i)
            t[size_t(i)] = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        return t;
    }();
    return texts[size_t(std::clamp(value, 0, 99))];
}

} // namespace

std::optional<double> CountdownNumber(const QString &text)
{
    // Matched whole: "$" would let a trailing line feed through.
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral("-?(\\d+\\.?\\d*|\\.\\d+)")));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    return text.toDouble();
}

std::optional<int> MinutesAndSeconds(const QString &text)
{
    // Matched whole, so that a line feed after it is refused as after a number.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2}):([0-5][0-9])")));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int seconds = m.captured(1).toInt() * 60 + m.captured(2).toInt();
    if (seconds == 0)
        return std::nullopt;
    return seconds;
}

void Countdown::playIfOn(TimerSound sound)
{
    if (m_s.soundOn())
        m_s.play(sound);
}

void Countdown::SetCommand()
{
    playIfOn(TimerSound::Blip);
    SetCountdown();
}

void Countdown::StartCommand()
{
    playIfOn(TimerSound::Blip);
    playIfOn(TimerSound::TicToc);
    StartCountdown();
}

void Countdown::StopCommand()
{
    playIfOn(TimerSound::Blip);
    StopCountdown();
}

void Countdown::ClearCommand()
{
    playIfOn(TimerSound::Blip);
    ClearCountdown();
}

void Countdown::EnterKey()
{
    playIfOn(TimerSound::TicToc);
    SetCountdown();
    StartCountdown();
}

void Countdown::AddMinuteCommand()
{
    playIfOn(TimerSound::Blip);
    AddMinute();
}

void Countdown::TakeMinuteCommand()
{
    playIfOn(TimerSound::Blip);
    TakeMinute();
}

void Countdown::StartRecent(int seconds)
{
    playIfOn(TimerSound::TicToc);
    if (m_overtime)
        endOvertime();
    if (m_s.ticking()) {
        m_s.message(QCoreApplication::translate("Countdown", "Please stop the timer first"), Titles::kTimer,
                    MessageIcon::Information);
        return;
    }
    setSeconds(std::clamp(seconds, 1, kMostSeconds));
    show();
    m_s.setEntryText(QString());
    setAccepted(qint16(std::max(1, seconds / 60)));
    StartCountdown();
}

void Countdown::SetCountdown()
{
    if (m_overtime)
        endOvertime(); // a new time replaces the count past the end
    if (m_s.ticking()) {
        m_s.message(QCoreApplication::translate("Countdown", "Please stop the timer first"), Titles::kTimer,
                    MessageIcon::Information);
        return;
    }
    if (!m_s.entryOpen()) {
        m_s.setEntryOpen(true);
        return;
    }
    const QString entry = m_s.entryText();
    if (m_s.minutesSelected()) {
        if (const auto seconds = MinutesAndSeconds(entry)) {
            setSeconds(*seconds);
            show();
            setAccepted(qint16(*seconds)); // not 0 from 0:01 up; only "set or not" is asked of it
            return;
        }
    }
    const auto value = CountdownNumber(entry);
    if (!value) {
        m_s.message(QCoreApplication::translate("Countdown", kRangeMessage), Titles::kTimer, MessageIcon::Critical);
        return;
    }
    if (*value == 0) {
        m_s.message(QCoreApplication::translate("Countdown", "Enter a number from 1 to 99 or use the scrollbar"),
                    Titles::kTimer, MessageIcon::Information);
        return;
    }
    if (*value > 99 || *value < 1) {
        m_s.play(TimerSound::Blip);
        m_s.message(QCoreApplication::translate("Countdown", kRangeMessage), Titles::kApplication, MessageIcon::None);
        return;
    }
    // A whole entry is shown as typed, with a "0" in front below 10 ("5"
    // reads "05", "07" reads "007"). A fraction is shown as the whole
    // seconds it comes to: 1.5 minutes is 01:30.
    const bool whole = !entry.contains(QLatin1Char('.'));
    const QString shown = *value < 10 ? QLatin1Char('0') + entry : entry;
    if (m_s.minutesSelected()) {
        if (whole)
            setTime(shown, entry.toInt(), twoDigit(0), 0);
        else
            setSeconds(int(std::nearbyint(*value * 60)));
    } else {
        const int seconds = int(std::nearbyint(*value)); // halves to even
        setTime(m_minutesText, m_minutes, whole ? shown : twoDigit(seconds), seconds);
    }
    show();
    setAccepted(qint16(std::nearbyint(*value)));
}

void Countdown::setAccepted(qint16 amount)
{
    m_setAmount = amount;
    m_fullSeconds = SecondsLeft();
    m_fresh = true;
    m_s.setEntryOpen(false);
}

void Countdown::StartCountdown()
{
    if (m_setAmount != 0) {
        if (!m_s.ticking()) {
            m_startedAt = m_clock();
            m_secondsTaken = 0;
            if (std::exchange(m_fresh, false))
                m_s.countdownBegan(SecondsLeft());
        }
        m_s.setTicking(true);
        return;
    }
    playIfOn(TimerSound::Blip);
    m_s.message(QCoreApplication::translate("Countdown", "Please set the timer first"), Titles::kTimer,
                MessageIcon::Critical);
}

void Countdown::StopCountdown()
{
    if (m_overtime)
        endOvertime();
    else
        m_s.setTicking(false);
}

void Countdown::ClearCountdown()
{
    m_overtime = false;
    m_s.setTicking(false);
    setTime(twoDigit(0), 0, twoDigit(0), 0);
    show();
    m_s.setEntryOpen(true);
    m_s.setEntryText(QString());
    m_setAmount = 0;
    m_fresh = false;
}

bool Countdown::AddMinute()
{
    if (m_setAmount == 0 || m_overtime)
        return false;
    const int left = SecondsLeft();
    if (left + 60 <= kMostSeconds)
        setTime(twoDigit(m_minutes + 1), m_minutes + 1, m_secondsText, m_seconds); // the seconds as they were
    else if (left < kMostSeconds)
        setSeconds(kMostSeconds);
    else
        return false;
    m_fullSeconds = std::max(m_fullSeconds, SecondsLeft());
    show();
    return true;
}

bool Countdown::TakeMinute()
{
    if (m_setAmount == 0 || m_overtime || SecondsLeft() <= 1)
        return false;
    if (m_minutes >= 1 && SecondsLeft() - 60 >= 1)
        setTime(twoDigit(m_minutes - 1), m_minutes - 1, m_secondsText, m_seconds);
    else
        setSeconds(std::max(SecondsLeft() - 60, 1));
    show();
    return true;
}

void Countdown::setTime(const QString &minutesText, int minutes, const QString &secondsText, int seconds)
{
    m_minutesText = minutesText;
    m_minutes = minutes;
    m_secondsText = secondsText;
    m_seconds = seconds;
}

void Countdown::setSeconds(int seconds)
{
    setTime(twoDigit(seconds / 60), seconds / 60, twoDigit(seconds % 60), seconds % 60);
}

void Countdown::show() { m_s.showTime(m_minutesText, m_secondsText); }

void Countdown::Tick()
{
    if (m_overtime) {
        countOvertime();
        return;
    }
    playIfOn(TimerSound::TicToc);
    if (!takeOneSecond())
        return; // the end
    ++m_secondsTaken;
    if (!m_s.ticking()) { // a tick by hand, not the running countdown's
        show();
        return;
    }
    // Seconds the clock has seen go by that no tick took off, silently.
    const qint64 now = m_clock();
    const qint64 due = (now - m_startedAt) / 1000;
    while (m_secondsTaken < due) {
        if (!takeOneSecond())
            return;
        ++m_secondsTaken;
    }
    show();
    keepInPhase(now);
}

// One second off the time; false when that ended the countdown. The display texts follow the rules they
// always had: a borrowed minute leaves "59" seconds, and seconds above 59
// count down as they are.
bool Countdown::takeOneSecond()
{
    if (m_seconds == 1 && m_minutes == 0) {
        endOfCountdown();
        return false;
    }
    if (m_seconds == 0) { // (at 00:00, which only a tick by hand finds, too)
        const int minutes = std::max(m_minutes - 1, 0);
        setTime(twoDigit(minutes), minutes, twoDigit(59), 59);
    } else {
        setTime(m_minutesText, m_minutes, twoDigit(m_seconds - 1), m_seconds - 1);
    }
    return true;
}

// A tick comes off its whole second when the loop was blocked or the timer
// restarted its beat late; the next one is moved back onto it.
void Countdown::keepInPhase(qint64 now)
{
    const qint64 off = now - (m_startedAt + m_secondsTaken * 1000);
    if (std::abs(off) > kPhaseSlackMs)
        m_s.nextTickIn(1000 - off);
}

void Countdown::endOfCountdown()
{
    // When the last second was due: ticks made up after a sleep may find
    // the end late.
    const qint64 endedAt = m_s.ticking() ? m_startedAt + (m_secondsTaken + 1) * 1000 : m_clock();
    // The tick stops before the message, so it never runs inside itself.
    m_s.setTicking(false);
    PlayBuzzer();
    setTime(twoDigit(0), 0, twoDigit(0), 0);
    show();
    m_s.timeUp(QCoreApplication::translate("Countdown", "Your Time Is Up!"), Titles::kTimer);
    m_s.play(TimerSound::Click);
    m_s.setEntryOpen(true);
    m_s.setEntryText(QString());
    m_setAmount = 0;
    if (!m_s.countsOvertime())
        return;
    // Past the end the display counts up, silently, from when the time was
    // up, on the whole seconds since then.
    m_overtime = true;
    m_startedAt = endedAt;
    m_s.setTicking(true);
    countOvertime();
}

void Countdown::countOvertime()
{
    const qint64 now = m_clock();
    const qint64 past = std::max<qint64>(now - m_startedAt, 0);
    const int seconds = int(std::min<qint64>(past / 1000, kMostSeconds));
    setTime(QLatin1Char('+') + twoDigit(seconds / 60), seconds / 60, twoDigit(seconds % 60), seconds % 60);
    show();
    const qint64 off = past % 1000;
    if (off > kPhaseSlackMs)
        m_s.nextTickIn(1000 - off);
}

void Countdown::endOvertime()
{
    m_overtime = false;
    m_s.setTicking(false);
    setTime(twoDigit(0), 0, twoDigit(0), 0);
    show();
}

void Countdown::PlayBuzzer()
{
    const BuzzerChoice chosen = m_s.buzzer();
    for (Buzzer b : kChooserOrder)
        if (chosen[b])
            m_s.play(RowOf(b).sound);
}
