// The countdown engine against a scripted window: the tick rules, the
// state table, every message with its icon and title, and the sounds.
#include "countdown.h"

#include <QTest>

namespace {

// Uses the sound's enum value as an index into the array, so the names must stay in the enum's
// declared order, and the value must be below eight. The log then reads "Warning", "TicToc" and so
// on.
const char *soundName(TimerSound s)
{
    static const char *names[] = {"Warning", "BuzzerHeavy", "Alarm", "Beep", "Blip", "Drop", "TicToc", "Click"};
    return names[int(s)];
}

// A window that the engine drives, keeping a log of what happened in order.
struct FakeTimerWindow final : CountdownSurroundings {
    // The display as its two parts, each held exactly as the engine passed it. They start at "00",
    // so display() reads "00:00" before anything has been shown.
    QString minutes = QStringLiteral("00"), seconds = QStringLiteral("00");
    // Whether the entry box is open. Set and Enter close it, and a rejected entry or the end of a
    // countdown leaves it open.
    bool open = true;
    QString entry;
    // The unit the entry is read in: true for Minutes, false for Seconds.
    bool minutesUnit = true;
    // The tick timer. Changes reach it only through setTicking, so `running` turning false is how
    // tests see that a countdown has stopped.
    bool running = false;
    // The sound switch. Tests below show that the buzzer, the final Click and the Blip for an
    // out-of-range number play even when it is off.
    bool sound = true;
    // The buzzer starts as Warning, which is why the end-of-countdown logs show "Warning".
    BuzzerChoice choice{Buzzer::Warning};
    QStringList log; // sounds, messages and tick changes, in order
    // Each message as "text|title|icon", the same key msg() builds, so a whole list can be
    // compared with the constants below.
    QStringList messages;

    // Whether the engine counts up after the end. It is off by default, so the countdown stops at
    // 00:00.
    bool overtime = false;
    QList<qint64> nextTicks; // each re-phase asked for, in ms
    QList<int> began;        // each countdown begun, in seconds

    // Stores the parts exactly as given and counts the calls in `shown`.
    void showTime(const QString &m, const QString &s) override
    {
        minutes = m;
        seconds = s;
        ++shown;
    }
    int shown = 0;
    bool entryOpen() const override { return open; }
    void setEntryOpen(bool o) override { open = o; }
    QString entryText() const override { return entry; }
    void setEntryText(const QString &t) override { entry = t; }
    bool minutesSelected() const override { return minutesUnit; }
    bool ticking() const override { return running; }
    // Logs only real changes. A Start while already running therefore adds no second "tick on",
    // and a Clear while stopped adds no "tick off".
    void setTicking(bool on) override
    {
        if (running != on)
            log << (on ? QStringLiteral("tick on") : QStringLiteral("tick off"));
        running = on;
    }
    // Records the key for QCOMPARE against the constants. The log line also gets the display at
    // that moment, so a test can check which time was shown when the box came up.
    void message(const QString &text, const QString &title, MessageIcon icon) override
    {
        const QString m = QStringLiteral("%1|%2|%3").arg(text, title).arg(int(icon));
        messages << m;
        log << QStringLiteral("message ") + text + QStringLiteral(" at ") + display();
    }
    // Sounds go into the same ordered log as messages and tick changes, so their order against
    // those can be checked.
    void play(TimerSound s) override { log << QLatin1String(soundName(s)); }
    bool soundOn() const override { return sound; }
    BuzzerChoice buzzer() override { return choice; }
    void nextTickIn(qint64 ms) override { nextTicks << ms; }
    bool countsOvertime() const override { return overtime; }
    void countdownBegan(int length) override { began << length; }

    // The display as one "mm:ss" string. In overtime the minutes part carries a leading "+".
    QString display() const { return minutes + QLatin1Char(':') + seconds; }
};

// Builds the same key format as FakeTimerWindow::message, with the icon written as its integer
// value.
QString msg(const char *text, const char *title, MessageIcon icon)
{
    return QStringLiteral("%1|%2|%3").arg(QLatin1String(text), QLatin1String(title)).arg(int(icon));
}

// kRange and kOutOfRange have the same text but a different title and icon, so a comparison tells
// which rejection path produced the message.
const QString kRange = msg("Please enter a number from 1 to 99.", "Vaduridev Odedo", MessageIcon::Critical);
const QString kScroll
    = msg("Enter a number from 1 to 99 or use the scrollbar", "Vaduridev Odedo", MessageIcon::Information);
const QString kOutOfRange = msg("Please enter a number from 1 to 99.", "Markwell3", MessageIcon::None);
const QString kNotSet = msg("Please set the timer first", "Vaduridev Odedo", MessageIcon::Critical);
const QString kStopFirst = msg("Please stop the timer first", "Vaduridev Odedo", MessageIcon::Information);
// The end message carries no icon. It is the only message expected after a countdown that ran out.
const QString kTimeUp = msg("Your Time Is Up!", "Vaduridev Odedo", MessageIcon::None);

// Ticks until the countdown stops; -1 when it is still running after `limit`.
int ticksToEnd(Countdown &c, FakeTimerWindow &w, int limit)
{
    // Counts from 1, so the result is the number of the tick that turned the timer off. A
    // countdown of N seconds started fresh returns N.
    for (int n = 1; n <= limit; ++n) {
        c.Tick();
        // A display the class could not read counts as never ending.
        if (w.display().contains(QLatin1Char('e'), Qt::CaseInsensitive))
            return -1;
        // Only setTicking(false) ends the count. A display of 00:00 alone does not.
        if (!w.running)
            return n;
    }
    return -1;
}

} // namespace

// Each test builds its own fake window and Countdown, so no state carries from one test to the
// next.
class TestCountdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives an entry, its unit, the display Set leaves, the display after one tick and
    // the number of ticks to the end. For example, "5" in Minutes shows 05:00 and ends on tick
    // 300.
    void countsDown_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<QString>("set");       // display after Set
        QTest::addColumn<QString>("firstTick"); // display after the first tick
        QTest::addColumn<int>("ticks");         // the tick that ends it
        QTest::newRow("5 minutes") << "5" << true << "05:00"
                                   << "04:59" << 300;
        QTest::newRow("10 minutes") << "10" << true << "10:00"
                                    << "09:59" << 600;
        QTest::newRow("11 minutes") << "11" << true << "11:00"
                                    << "10:59" << 660;
        QTest::newRow("1 minute") << "1" << true << "01:00"
                                  << "00:59" << 60;
        QTest::newRow("1 second") << "1" << false << "00:01"
                                  << "00:00" << 1;
        QTest::newRow("90 seconds") << "90" << false << "00:90"
                                    << "00:89" << 90;
        // The display after Set keeps the entry as typed, so "07" shows 007:00 and "90" seconds
        // shows 00:90. The first tick rewrites it in normal form: 06:59 and 00:89.
        QTest::newRow("07 minutes") << "07" << true << "007:00"
                                    << "06:59" << 420;
        QTest::newRow("99 minutes") << "99" << true << "99:00"
                                    << "98:59" << 5940;
        QTest::newRow("07 seconds") << "07" << false << "00:007"
                                    << "00:06" << 7;
        // A fraction is the whole seconds it comes to, never shown as one.
        QTest::newRow("1.5 minutes") << "1.5" << true << "01:30"
                                     << "01:29" << 90;
        QTest::newRow("2.25 minutes") << "2.25" << true << "02:15"
                                      << "02:14" << 135;
        QTest::newRow("10.5 minutes") << "10.5" << true << "10:30"
                                      << "10:29" << 630;
        QTest::newRow("1. minutes") << "1." << true << "01:00"
                                    << "00:59" << 60;
        QTest::newRow("1.0001 minutes") << "1.0001" << true << "01:00"
                                        << "00:59" << 60;
        // Fractions round to whole seconds half to even. 2.5 s becomes 2 s, 1.5 s becomes 2 s, and
        // 1.5 minutes is 90 s, shown as 01:30.
        QTest::newRow("2.5 seconds, half to even") << "2.5" << false << "00:02"
                                                   << "00:01" << 2;
        QTest::newRow("1.5 seconds") << "1.5" << false << "00:02"
                                     << "00:01" << 2;
        // Minutes and seconds in one entry.
        QTest::newRow("1:30") << "1:30" << true << "01:30"
                              << "01:29" << 90;
        QTest::newRow("0:45") << "0:45" << true << "00:45"
                              << "00:44" << 45;
        QTest::newRow("99:59") << "99:59" << true << "99:59"
                               << "99:58" << 5999;
        QTest::newRow("05:00") << "05:00" << true << "05:00"
                               << "04:59" << 300;
    }
    // Enter both sets and starts: the entry closes, the timer runs and no message appears.
    void countsDown()
    {
        QFETCH(QString, entry);
        QFETCH(bool, minutes);
        QFETCH(QString, set);
        QFETCH(QString, firstTick);
        QFETCH(int, ticks);
        FakeTimerWindow w;
        Countdown c(w);
        w.entry = entry;
        w.minutesUnit = minutes;
        c.EnterKey();
        QCOMPARE(w.display(), set);
        QVERIFY(!w.open);
        QVERIFY(w.running);
        QVERIFY(w.messages.isEmpty());
        c.Tick();
        // A 1-second countdown already ends on the first tick, so ticksToEnd would start on a
        // stopped timer. The row checks the end directly instead.
        if (ticks == 1) {
            QCOMPARE(w.display(), QStringLiteral("00:00"));
            QVERIFY(!w.running);
            return;
        }
        QCOMPARE(w.display(), firstTick);
        // One tick has already been taken, so the rest must take ticks - 1. For 5 minutes that is
        // 299 more after 04:59.
        QCOMPARE(ticksToEnd(c, w, ticks), ticks - 1);
        QCOMPARE(w.messages, QStringList{kTimeUp});
    }

    // Every entry that Set accepts reaches "Your Time Is Up!" in bounded ticks.
    void everyAcceptedEntryEnds_data()
    {
        QTest::addColumn<QString>("entry");
        // Fractions, leading zeros and very long fractions are each tried in both units.
        for (const char *e : {"1", "1.5", "1.", "5.25", "9.99", "10.5", "59.9", "60", "98.5", "99", "010", "01",
                              "1.0001", "2.00001", "1.0000000000001"}) {
            QTest::addRow("%s minutes", e) << QString::fromLatin1(e);
        }
    }
    void everyAcceptedEntryEnds()
    {
        QFETCH(QString, entry);
        for (bool minutes : {true, false}) {
            FakeTimerWindow w;
            Countdown c(w);
            w.entry = entry;
            w.minutesUnit = minutes;
            c.EnterKey();
            QVERIFY2(w.running, qPrintable(entry));
            // The limit of 6100 ticks is above the longest time Set accepts (99:59 is 5999 s), so
            // every accepted entry must end within it.
            const int n = ticksToEnd(c, w, 100 * 60 + 100);
            QVERIFY2(n > 0, qPrintable(entry + QStringLiteral(" still at ") + w.display()));
            QCOMPARE(w.messages, QStringList{kTimeUp});
        }
    }

    // A Set while the entry is closed stores the value. A second Set only reopens the entry and
    // keeps the display and SetAmount.
    void minutesThenSeconds()
    {
        FakeTimerWindow w;
        Countdown c(w);
        w.entry = QStringLiteral("5");
        c.SetCommand();
        c.SetCommand(); // reopens the entry only
        QCOMPARE(w.display(), QStringLiteral("05:00"));
        QVERIFY(w.open);
        QCOMPARE(c.SetAmount(), qint16(5));
        w.minutesUnit = false;
        w.entry = QStringLiteral("30");
        // A Seconds pass adds to the minutes already set: 5 minutes and then 30 seconds show
        // 05:30.
        c.SetCommand();
        QCOMPARE(w.display(), QStringLiteral("05:30"));
        // "m:ss" is for Minutes only.
        c.SetCommand();
        w.entry = QStringLiteral("1:30");
        // In Seconds the "m:ss" form is rejected with kRange, and the display stays 05:30.
        c.SetCommand();
        QCOMPARE(w.messages, QStringList{kRange});
        QCOMPARE(w.display(), QStringLiteral("05:30"));

        // The other way round, the minutes pass loses the seconds.
        c.ClearCommand();
        c.SetCommand();
        c.SetCommand();
        w.minutesUnit = true;
        w.entry = QStringLiteral("5");
        // After Clear, the final Set with "5" in Minutes shows 05:00, so the 30 seconds from
        // before are not kept.
        c.SetCommand();
        QCOMPARE(w.display(), QStringLiteral("05:00"));
    }

    // An entry that is not a number gets one Blip and kRange. Zero gets kScroll. A number outside
    // 1 to 99 gets two Blips and kOutOfRange. Every message is shown at 00:00 because nothing was
    // set.
    void setMessages_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("log");
        const QString blip = QStringLiteral("Blip");
        // Turns a message key into the log line message() writes: its text part followed by " at
        // 00:00".
        const auto m = [](const QString &full) {
            return QStringLiteral("message ") + full.section(QLatin1Char('|'), 0, 0) + QStringLiteral(" at 00:00");
        };
        QTest::newRow("letters") << "abc" << QStringList{blip, m(kRange)};
        QTest::newRow("empty") << "" << QStringList{blip, m(kRange)};
        QTest::newRow("plus sign") << "+5" << QStringList{blip, m(kRange)};
        QTest::newRow("blank in front") << " 5" << QStringList{blip, m(kRange)};
        QTest::newRow("exponent") << "5e1" << QStringList{blip, m(kRange)};
        QTest::newRow("line feed after") << "5\n" << QStringList{blip, m(kRange)};
        QTest::newRow("0") << "0" << QStringList{blip, m(kScroll)};
        QTest::newRow("00") << "00" << QStringList{blip, m(kScroll)};
        QTest::newRow("0.0") << "0.0" << QStringList{blip, m(kScroll)};
        QTest::newRow("100") << "100" << QStringList{blip, blip, m(kOutOfRange)};
        QTest::newRow("-5") << "-5" << QStringList{blip, blip, m(kOutOfRange)};
        QTest::newRow("0.5") << "0.5" << QStringList{blip, blip, m(kOutOfRange)};
        // "m:ss" needs seconds 00 to 59 and a time; anything else is not a number.
        for (const char *e : {"1:60", "1:5", "100:00", "0:00", ":30", "1:30:00", "-1:30"})
            QTest::addRow("%s", e) << QString::fromLatin1(e) << QStringList{blip, m(kRange)};
        QTest::newRow("m:ss, line feed after") << "1:30\n" << QStringList{blip, m(kRange)};
    }
    // Whatever the rejection, the entry stays open, nothing is set and the display stays 00:00.
    void setMessages()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, log);
        FakeTimerWindow w;
        Countdown c(w);
        w.entry = entry;
        c.SetCommand();
        QCOMPARE(w.log, log);
        QVERIFY(w.open);
        QCOMPARE(c.SetAmount(), qint16(0));
        QCOMPARE(w.display(), QStringLiteral("00:00"));
    }

    // A minute more or less, stopped or running: the display, and the
    // seconds it stands for, which the ticks then count to the end.
    void minuteMoreOrLess_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<int>("ticksFirst"); // after Start; 0 leaves it stopped
        QTest::addColumn<int>("change");     // +1 or -1
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("left");
        // A minute more is capped at 99:59, which is 5999 s, so 99:30 + 1 and 99:59 + 1 both give
        // 99:59.
        QTest::newRow("99:30 + 1") << "99:30" << true << 0 << 1 << "99:59" << 5999;
        QTest::newRow("99:59 + 1") << "99:59" << true << 0 << 1 << "99:59" << 5999;
        QTest::newRow("98:30 + 1") << "98:30" << true << 0 << 1 << "99:30" << 5970;
        // A minute less never goes below one second. 00:40 and 01:00 both drop to 00:01 rather
        // than to zero.
        QTest::newRow("00:40 - 1") << "40" << false << 0 << -1 << "00:01" << 1;
        QTest::newRow("01:00 - 1") << "1" << true << 0 << -1 << "00:01" << 1;
        QTest::newRow("05:20 - 1") << "5:20" << true << 0 << -1 << "04:20" << 260;
        QTest::newRow("00:01 - 1") << "1" << false << 0 << -1 << "00:01" << 1;
        QTest::newRow("007:00 + 1") << "07" << true << 0 << 1 << "08:00" << 480;
        // 90 seconds is 150 s after a minute more, shown as 01:90 with the seconds part as typed.
        // After a minute less it is 30 s, shown as 00:30.
        QTest::newRow("00:90 + 1") << "90" << false << 0 << 1 << "01:90" << 150;
        QTest::newRow("00:90 - 1") << "90" << false << 0 << -1 << "00:30" << 30;
        QTest::newRow("fractional 1.5 + 1") << "1.5" << true << 0 << 1 << "02:30" << 150;
        QTest::newRow("fractional 1.5 - 1") << "1.5" << true << 0 << -1 << "00:30" << 30;
        QTest::newRow("unset + 1") << "" << true << 0 << 1 << "00:00" << 0;
        QTest::newRow("unset - 1") << "" << true << 0 << -1 << "00:00" << 0;
        // "5" minutes after 10 ticks is 04:50, which becomes 05:50 (350 s). "2" minutes after 50
        // ticks is 01:10, which becomes 00:10.
        QTest::newRow("running 04:50 + 1") << "5" << true << 10 << 1 << "05:50" << 350;
        QTest::newRow("running 00:40 - 1") << "50" << false << 10 << -1 << "00:01" << 1;
        QTest::newRow("running 01:10 - 1") << "2" << true << 50 << -1 << "00:10" << 10;
    }
    // An unset row skips SetCountdown, so the minute buttons act on no time at all.
    void minuteMoreOrLess()
    {
        QFETCH(QString, entry);
        QFETCH(bool, minutes);
        QFETCH(int, ticksFirst);
        QFETCH(int, change);
        QFETCH(QString, shown);
        QFETCH(int, left);
        FakeTimerWindow w;
        Countdown c(w);
        w.entry = entry;
        w.minutesUnit = minutes;
        if (!entry.isEmpty())
            c.SetCountdown();
        if (ticksFirst > 0) {
            c.StartCountdown();
            for (int i = 0; i < ticksFirst; ++i)
                c.Tick();
        }
        // The log is cleared, so its first entry must be the Blip of the minute button itself.
        w.log.clear();
        if (change > 0)
            c.AddMinuteCommand();
        else
            c.TakeMinuteCommand();
        QCOMPARE(w.log.first(), QStringLiteral("Blip"));
        QCOMPARE(w.display(), shown);
        QCOMPARE(c.SecondsLeft(), left);
        QCOMPARE(w.running, ticksFirst > 0); // running or stopped, it stays so
        QVERIFY(w.messages.isEmpty());
        if (left == 0)
            return;
        // Every second of it is still counted by a tick, and the end comes
        // from the last one.
        c.StartCountdown();
        // The count must equal `left` exactly. Each second added or taken is then really counted
        // by the ticks, and the last tick brings the end.
        QCOMPARE(ticksToEnd(c, w, 6100), left);
        QCOMPARE(w.messages, QStringList{kTimeUp});
    }

    // The three bad entries give the three Set messages in order. Start with nothing set gives
    // kNotSet.
    void messageIconsAndTitles()
    {
        FakeTimerWindow w;
        Countdown c(w);
        for (const char *e : {"abc", "0", "100"}) {
            w.entry = QLatin1String(e);
            c.SetCommand();
        }
        c.StartCommand();
        QCOMPARE(w.messages, (QStringList{kRange, kScroll, kOutOfRange, kNotSet}));
        w.entry = QStringLiteral("3");
        c.EnterKey();
        // A Set while running shows kStopFirst, and the countdown keeps running.
        c.SetCommand();
        QCOMPARE(w.messages.last(), kStopFirst);
        QVERIFY(w.running); // the countdown goes on behind the message
    }

    // With a bad entry, Enter shows kRange from its set step and then kNotSet from its start step,
    // and nothing runs.
    void enterWithInvalidEntry()
    {
        FakeTimerWindow w;
        Countdown c(w);
        w.entry = QStringLiteral("abc");
        c.EnterKey();
        QCOMPARE(w.messages, (QStringList{kRange, kNotSet}));
        QVERIFY(!w.running);

        // After the entry was reopened, Enter starts from the display set before.
        w.entry = QStringLiteral("2");
        // Sets 02:00 and reopens the entry. Enter with "x" then shows only kRange and still starts
        // from the 02:00 already set.
        c.SetCommand();
        c.SetCommand();
        w.entry = QStringLiteral("x");
        w.messages.clear();
        c.EnterKey();
        QCOMPARE(w.messages, QStringList{kRange});
        QVERIFY(w.running);
        QCOMPARE(w.display(), QStringLiteral("02:00"));
    }

    // Each step is a tick at a time on the clock (ms from Start), or
    // "stop@T" / "start@T"; the display after each tick.
    void catchesUpWithTheClock_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("on time") << "10" << false << QStringList{"1000", "2000", "3000"}
                                 << QStringList{"00:09", "00:08", "00:07"};
        QTest::newRow("early and late ticks change nothing")
            << "10" << false << QStringList{"995", "2300", "2990", "4400", "4990"}
            << QStringList{"00:09", "00:08", "00:07", "00:06", "00:05"};
        QTest::newRow("3.5 s blocked") << "10" << false << QStringList{"1000", "5500", "6000"}
                                       << QStringList{"00:09", "00:05", "00:04"};
        // 2 minutes is 120 s. At 63500 ms, 63 whole seconds have passed, leaving 57, so the
        // display shows 00:57.
        QTest::newRow("asleep across a minute")
            << "2" << true << QStringList{"1000", "63500", "64000"} << QStringList{"01:59", "00:57", "00:56"};
        QTest::newRow("asleep past the end")
            << "10" << false << QStringList{"1000", "30000"} << QStringList{"00:09", "00:00"};
        // The 9 s left at Stop are counted again from the Start at 20000 ms. At 25500 ms, 5 whole
        // seconds later, 4 are left, and the time spent stopped is not counted.
        QTest::newRow("measured from the last Start")
            << "10" << false << QStringList{"1000", "stop@1500", "start@20000", "21000", "25500"}
            << QStringList{"00:09", "00:08", "00:04"};
    }
    void catchesUpWithTheClock()
    {
        QFETCH(QString, entry);
        QFETCH(bool, minutes);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        FakeTimerWindow w;
        qint64 now = 0;
        // The clock reads `now` by reference, so each step sets the time the engine sees before it
        // is called.
        Countdown c(w, [&now] { return now; });
        w.entry = entry;
        w.minutesUnit = minutes;
        c.SetCountdown();
        c.StartCountdown();
        QStringList seen;
        int ticks = 0;
        for (const QString &step : steps) {
            // A plain number has no '@', so section -1 returns the whole string.
            now = step.section(QLatin1Char('@'), -1).toLongLong();
            if (step.startsWith(QLatin1String("stop")))
                c.StopCountdown();
            else if (step.startsWith(QLatin1String("start")))
                c.StartCountdown();
            else {
                c.Tick();
                ++ticks;
                seen << w.display();
            }
        }
        QCOMPARE(seen, shown);
        // One TicToc per tick, so seconds skipped in a jump play no sound of their own.
        QCOMPARE(w.log.count(QStringLiteral("TicToc")), ticks); // one a tick, none for the seconds made up
        const bool ended = shown.last() == QLatin1String("00:00");
        QCOMPARE(w.running, !ended);
        QCOMPARE(w.messages, ended ? QStringList{kTimeUp} : QStringList{});
    }

    // A window timer on a fake clock that, like Qt's, goes on 1000 ms from
    // a late tick; the loop is blocked for a while in the middle. Brought
    // back onto its whole seconds, the countdown ends on time; every tick
    // takes one second and one TicToc, and the display is never ahead of
    // the clock.
    void stallIsRephased_data()
    {
        QTest::addColumn<int>("stallAt");
        QTest::addColumn<int>("stallFor");
        QTest::newRow("3 s at 15.5 s") << 15500 << 3000;
        QTest::newRow("3 s at 15.999 s") << 15999 << 3000;
        QTest::newRow("0.4 s at 1.9 s") << 1900 << 400;
        QTest::newRow("asleep 20 s at 2.5 s") << 2500 << 20000;
    }
    void stallIsRephased()
    {
        QFETCH(int, stallAt);
        QFETCH(int, stallFor);
        FakeTimerWindow w;
        qint64 now = 0;
        Countdown c(w, [&now] { return now; });
        w.minutesUnit = false;
        w.entry = QStringLiteral("30");
        c.SetCountdown();
        c.StartCountdown();
        qint64 next = 1000;
        int ticks = 0;
        while (w.running && ticks < 100) {
            // For "3 s at 15.5 s", the tick due at 16000 fires at 18500.
            now = next >= stallAt && next < stallAt + stallFor ? stallAt + stallFor : next;
            w.nextTicks.clear();
            c.Tick();
            ++ticks;
            if (w.running)
                QVERIFY2(c.SecondsLeft() * 1000 >= 30000 - now,
                         qPrintable(QStringLiteral("%1 s left shown at %2 ms").arg(c.SecondsLeft()).arg(now)));
            // A re-phase request, if one came, sets the next tick. Otherwise the timer goes on
            // 1000 ms from this tick, even a late one, so the run ends at exactly 30000 ms only if
            // the ticks were brought back onto whole seconds.
            next = now + (w.nextTicks.isEmpty() ? 1000 : w.nextTicks.last());
        }
        QCOMPARE(now, qint64(30000));
        QCOMPARE(w.messages, QStringList{kTimeUp});
        QCOMPARE(w.log.count(QStringLiteral("TicToc")), ticks);
    }

    // After the end the display counts up, silently, from when the time
    // was up, until Stop, Clear or a new time; the buzzer sounds once.
    void overtime_data()
    {
        QTest::addColumn<QString>("endedBy");
        QTest::newRow("Stop") << "Stop";
        QTest::newRow("Clear") << "Clear";
        QTest::newRow("a new time") << "Enter";
    }
    // A 2-second countdown runs out on the tick at 2000 ms, with overtime counting switched on.
    void overtime()
    {
        QFETCH(QString, endedBy);
        FakeTimerWindow w;
        qint64 now = 0;
        Countdown c(w, [&now] { return now; });
        w.overtime = true;
        w.minutesUnit = false;
        w.entry = QStringLiteral("2");
        c.EnterKey();
        now = 1000;
        c.Tick();
        now = 2000;
        w.log.clear();
        c.Tick();
        QCOMPARE(w.messages, QStringList{kTimeUp});
        // The last second's TicToc comes first, then the stop, the buzzer and the message. Click
        // and "tick on" follow to restart the timer for counting up.
        QCOMPARE(
            w.log,
            (QStringList{"TicToc", "tick off", "Warning", "message Your Time Is Up! at 00:00", "Click", "tick on"}));
        QVERIFY(c.InOvertime());
        QCOMPARE(w.display(), QStringLiteral("+00:00"));
        QCOMPARE(c.SecondsLeft(), 0);
        QVERIFY(w.open);
        QCOMPARE(c.SetAmount(), qint16(0));
        // The box was up for 1.5 s: counted from the end, on its seconds.
        now = 3500;
        w.nextTicks.clear();
        c.Tick();
        QCOMPARE(w.display(), QStringLiteral("+00:01"));
        QCOMPARE(w.nextTicks, QList<qint64>{500});
        // 63 s after the end at 2000 ms reads +01:03. AddMinute is refused in overtime, and
        // overtime ticks play no TicToc.
        now = 65000;
        c.Tick();
        QCOMPARE(w.display(), QStringLiteral("+01:03"));
        QCOMPARE(c.Minutes(), 1);
        QCOMPARE(c.Seconds(), 3);
        QVERIFY(!c.AddMinute());
        QCOMPARE(w.log.count(QStringLiteral("TicToc")), 1);
        QCOMPARE(w.log.count(QStringLiteral("Warning")), 1);

        w.log.clear();
        if (endedBy == QLatin1String("Stop")) {
            c.StopCommand();
        } else if (endedBy == QLatin1String("Clear")) {
            c.ClearCommand();
        } else {
            w.entry = QStringLiteral("3");
            c.EnterKey();
        }
        QVERIFY(!c.InOvertime());
        QCOMPARE(w.messages, QStringList{kTimeUp});
        QCOMPARE(w.display(), endedBy == QLatin1String("Enter") ? QStringLiteral("00:03") : QStringLiteral("00:00"));
        QCOMPARE(w.running, endedBy == QLatin1String("Enter"));
        // A tick after the overtime has ended does not bring it back.
        c.Tick();
        QVERIFY(!c.InOvertime());
    }

    // Countdowns begun (not resumed) are told, with their length; a recent
    // time is set and started in one step.
    void beginningsAndRecentTimes()
    {
        FakeTimerWindow w;
        Countdown c(w);
        w.entry = QStringLiteral("5");
        c.EnterKey();
        c.Tick();
        c.StopCountdown();
        c.StartCountdown(); // resumed
        c.StopCountdown();
        c.SetCountdown(); // reopened: Start still resumes
        c.StartCountdown();
        QCOMPARE(w.began, QList<int>{300});

        c.StopCountdown();
        w.entry = QStringLiteral("1:30");
        // 1:30 plus a minute before Start begins as 150 s.
        c.SetCountdown();
        c.AddMinute(); // before Start: what begins is 2:30
        c.StartCountdown();
        QCOMPARE(w.began, (QList<int>{300, 150}));

        c.StartRecent(45); // while running: as Set would
        QCOMPARE(w.messages, QStringList{kStopFirst});
        c.StopCountdown();
        w.log.clear();
        // StartRecent while stopped sets and starts in one step: TicToc, tick on, 00:45, the entry
        // closed and emptied. It ends after 45 ticks.
        c.StartRecent(45);
        QCOMPARE(w.log, (QStringList{"TicToc", "tick on"}));
        QCOMPARE(w.display(), QStringLiteral("00:45"));
        QVERIFY(!w.open);
        QCOMPARE(w.entry, QString());
        QCOMPARE(w.began, (QList<int>{300, 150, 45}));
        QCOMPARE(ticksToEnd(c, w, 100), 45);
    }

    // 3 minutes less 43 ticks is 137 s, shown as 02:17. Stop keeps that display.
    void stopStartAndClear()
    {
        FakeTimerWindow w;
        Countdown c(w);
        w.entry = QStringLiteral("3");
        c.EnterKey();
        for (int i = 0; i < 43; ++i)
            c.Tick();
        QCOMPARE(w.display(), QStringLiteral("02:17"));
        c.StopCommand();
        QVERIFY(!w.running);
        QCOMPARE(w.display(), QStringLiteral("02:17"));
        c.StartCommand();
        QVERIFY(w.running);
        // The second Start logs no "tick on" because the timer was already running. The one tick
        // afterwards moves the display only one second.
        c.StartCommand(); // already running: nothing but the sounds
        c.Tick();
        QCOMPARE(w.display(), QStringLiteral("02:16"));

        // Clear stops the timer, zeroes the display and reopens an empty entry, so Start then has
        // nothing to run and shows kNotSet.
        c.ClearCommand();
        QVERIFY(!w.running);
        QCOMPARE(w.display(), QStringLiteral("00:00"));
        QVERIFY(w.open);
        QCOMPARE(w.entry, QString());
        c.StartCommand();
        QCOMPARE(w.messages, QStringList{kNotSet});
        QVERIFY(!w.running);
    }

    // A 2-second countdown takes two TicTocs, then the end sequence. There is no "tick on" because
    // overtime is off. The entry is reopened empty and SetAmount is 0.
    void endOfCountdownOrder()
    {
        FakeTimerWindow w;
        Countdown c(w);
        w.minutesUnit = false;
        w.entry = QStringLiteral("2");
        c.EnterKey();
        w.log.clear();
        c.Tick();
        c.Tick();
        QCOMPARE(
            w.log,
            (QStringList{"TicToc", "TicToc", "tick off", "Warning", "message Your Time Is Up! at 00:00", "Click"}));
        QVERIFY(w.open);
        QCOMPARE(w.entry, QString());
        QCOMPARE(c.SetAmount(), qint16(0));
    }

    // With the switch off, the second Blip that "100" gets when the sound is on, the button Blips
    // and the TicToc all go silent. The buzzer (Beep), the final Click and the out-of-range Blip
    // still play.
    void soundSwitchOff()
    {
        FakeTimerWindow w;
        Countdown c(w);
        w.sound = false;
        w.choice = BuzzerChoice(Buzzer::Beep);
        w.minutesUnit = false;
        w.entry = QStringLiteral("100");
        c.SetCommand(); // the out-of-range Blip always plays
        w.entry = QStringLiteral("1");
        c.SetCommand();
        c.StartCommand();
        c.StopCommand();
        c.StartCommand();
        c.Tick();
        QCOMPARE(w.log,
                 (QStringList{"Blip", "message Please enter a number from 1 to 99. at 00:00", "tick on", "tick off",
                              "tick on", "tick off", "Beep", "message Your Time Is Up! at 00:00", "Click"}));
    }

    // Set gives a Blip. Start gives Blip, TicToc and tick on. Stop gives Blip and tick off. Clear
    // gives only a Blip, since the timer is already stopped.
    void buttonSoundsWithSwitchOn()
    {
        FakeTimerWindow w;
        Countdown c(w);
        w.entry = QStringLiteral("1");
        c.SetCommand();
        c.StartCommand();
        c.StopCommand();
        c.ClearCommand();
        QCOMPARE(w.log, (QStringList{"Blip", "Blip", "TicToc", "tick on", "Blip", "tick off", "Blip"}));
    }

    // With every row in kBuzzers chosen, the buzzer plays the six sounds in that table's order. An
    // empty choice plays nothing.
    void buzzerPlaysEveryChosenSoundInOrder()
    {
        FakeTimerWindow w;
        Countdown c(w);
        for (const BuzzerRow &row : kBuzzers)
            w.choice.set(row.id, true);
        c.PlayBuzzer();
        QCOMPARE(w.log, (QStringList{"Warning", "BuzzerHeavy", "Alarm", "Beep", "Blip", "Drop"}));
        w.log.clear();
        w.choice = {};
        c.PlayBuzzer();
        QVERIFY(w.log.isEmpty());
    }
};

// Runs the test slots without creating a QApplication. The fake window shows no widgets.
QTEST_APPLESS_MAIN(TestCountdown)
#include "tst_countdown.moc"
