#include "countdown.h"

#include <cmath>
#include <QCoreApplication>
#include <QRegularExpression>

const QString kTimerTitle = QStringLiteral("Vaduridev Odedo");

namespace {

const char *const kRangeMessage = QT_TRANSLATE_NOOP("Countdown", "Please enter a number from 1 to 99.");
const QString kZero = QStringLiteral("00");

// The digits of a whole number, without blanks or leading zeros; a
// fractional value keeps its fraction ("0.5"), to ten places at most and
// never in exponent form, which the next tick could not read.
QString decimalText(double value)
{
    QString text = QString::number(value, 'f', 10);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// At least two digits. A fractional count of seconds goes up to the next
// whole second, so that it still reaches the end.
QString twoDigit(double value) { return QStringLiteral("%1").arg(qint64(std::ceil(value)), 2, 10, QLatin1Char('0')); }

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

void Countdown::SetCountdown()
{
    if (m_s.ticking()) {
        m_s.message(QCoreApplication::translate("Countdown", "Please stop the timer first"), kTimerTitle,
                    MessageIcon::Information);
        return;
    }
    if (!m_s.entryOpen()) {
        m_s.setEntryOpen(true);
        return;
    }
    const QString entry = m_s.entryText();
    const auto value = CountdownNumber(entry);
    if (!value) {
        m_s.message(QCoreApplication::translate("Countdown", kRangeMessage), kTimerTitle, MessageIcon::Critical);
        return;
    }
    if (*value == 0) {
        m_s.message(QCoreApplication::translate("Countdown", "Enter a number from 1 to 99 or use the scrollbar"),
                    kTimerTitle, MessageIcon::Information);
        return;
    }
    if (*value > 99 || *value < 1) {
        m_s.play(TimerSound::Blip);
        m_s.message(QCoreApplication::translate("Countdown", kRangeMessage), kApplicationTitle, MessageIcon::None);
        return;
    }
    const QString shown = *value < 10 ? QLatin1Char('0') + entry : entry;
    if (m_s.minutesSelected()) {
        m_s.setMinutesText(shown);
        m_s.setSecondsText(kZero);
    } else {
        m_s.setSecondsText(shown);
    }
    m_setAmount = qint16(std::nearbyint(*value)); // halves to even
    m_s.setEntryOpen(false);
}

void Countdown::StartCountdown()
{
    if (m_setAmount != 0) {
        if (!m_s.ticking()) {
            m_startedAt = m_clock();
            m_secondsTaken = 0;
        }
        m_s.setTicking(true);
        return;
    }
    playIfOn(TimerSound::Blip);
    m_s.message(QCoreApplication::translate("Countdown", "Please set the timer first"), kTimerTitle,
                MessageIcon::Critical);
}

void Countdown::StopCountdown() { m_s.setTicking(false); }

void Countdown::ClearCountdown()
{
    m_s.setTicking(false);
    m_s.setMinutesText(kZero);
    m_s.setSecondsText(kZero);
    m_s.setEntryOpen(true);
    m_s.setEntryText(QString());
    m_setAmount = 0;
}

void Countdown::Tick()
{
    playIfOn(TimerSound::TicToc);
    if (!takeOneSecond())
        return;
    ++m_secondsTaken;
    if (!m_s.ticking())
        return; // a tick by hand, not the running countdown's
    // Seconds the clock has seen go by that no tick took off, silently.
    const qint64 due = (m_clock() - m_startedAt) / 1000;
    while (m_secondsTaken < due && takeOneSecond())
        ++m_secondsTaken;
}

// One second off the display; false when that ended the countdown (or the
// display held nothing to count down).
bool Countdown::takeOneSecond()
{
    // The display only ever holds texts that Set accepted or a tick wrote.
    const double s = CountdownNumber(m_s.secondsText()).value_or(0);
    const double m = CountdownNumber(m_s.minutesText()).value_or(0);
    if (s == 1 && m == 0) {
        endOfCountdown();
        return false;
    }
    if (s == 0) {
        m_s.setSecondsText(QStringLiteral("59"));
        if (m <= 1)
            m_s.setMinutesText(kZero);
        else if (m <= 10)
            m_s.setMinutesText(QLatin1Char('0') + decimalText(m - 1));
        else
            m_s.setMinutesText(decimalText(m - 1));
    } else if (s >= 1 && s <= 99) {
        m_s.setSecondsText(twoDigit(s - 1));
    } else {
        return false;
    }
    return true;
}

void Countdown::endOfCountdown()
{
    // The tick stops before the message, so it never runs inside itself.
    m_s.setTicking(false);
    PlayBuzzer();
    m_s.setMinutesText(kZero);
    m_s.setSecondsText(kZero);
    m_s.timeUp(QCoreApplication::translate("Countdown", "Your Time Is Up!"), kTimerTitle);
    m_s.play(TimerSound::Click);
    m_s.setEntryOpen(true);
    m_s.setEntryText(QString());
    m_setAmount = 0;
}

void Countdown::PlayBuzzer()
{
    const BuzzerChoice chosen = m_s.buzzer();
    for (Buzzer b : kChooserOrder)
        if (chosen[b])
            m_s.play(RowOf(b).sound);
}
