/*
 * Builds the digits' right-click menu and keeps it in step with the countdown and the shared
 * display options. Commands call into the timer window or its countdown, and option changes are
 * written to the context's display settings and saved at once. refresh runs at construction and
 * before every showing: it rebuilds the recent-time entries and re-checks each option from the
 * context. The minute entries are greyed only while the menu is open.
 */
#include "digitsmenu.h"

#include "context.h"
#include "projectorview.h"
#include "TeachingTimer.h"
#include "timerextrafiles.h"

#include <QActionGroup>

DigitsMenu::DigitsMenu(AppContext &ctx, TeachingTimer &timer) : QMenu(&timer), m_ctx(ctx), m_timer(timer)
{
    setObjectName(QStringLiteral("mnuDigits"));
    const auto command = [this](const QString &caption, const char *name, QKeySequence key, auto run) {
        auto *a = addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    // Each command takes a name, its key and a callable that runs when the action is triggered.
    actAddMinute = command(tr("+1 Minute"), "actAddMinute", QKeySequence(Qt::Key_Plus),
                           [this] { m_timer.countdown().AddMinuteCommand(); });
    actTakeMinute = command(tr("-1 Minute"), "actTakeMinute", QKeySequence(Qt::Key_Minus),
                            [this] { m_timer.countdown().TakeMinuteCommand(); });

    // The section title and this separator bracket the recent entries: refresh inserts each entry
    // before m_recentEnd, so the entries keep their list order under the title.
    m_recentTitle = addSection(tr("Recent Times"));
    m_recentEnd = addSeparator();

    // One key both enters and leaves; before the first use there is no projector view, so the
    // first press always enters.
    actProjector = command(tr("Projector Mode"), "actProjector", QKeySequence(Qt::Key_F11), [this] {
        if (m_timer.projector() && m_timer.projector()->isVisible())
            m_timer.LeaveProjectorMode(); // F11 leaves as it entered
        else
            m_timer.EnterProjectorMode();
    });
    actWarning = command(tr("Warning Color..."), "actWarning", {}, [this] { m_timer.ChooseWarning(); });
    actOvertime = option(tr("Count On Past the End"), "actOvertime", m_ctx.display.overtime);
    connect(actOvertime, &QAction::toggled, this, [this](bool on) {
        m_ctx.display.overtime = on;
        TimerExtraFiles::SaveDisplayOptions(m_ctx);
    });

    QMenu *glance = addMenu(tr("Time at a Glance"));
    glance->setObjectName(QStringLiteral("mnuGlance"));
    auto *kinds = new QActionGroup(this);
    // option() adds the action to this menu, so it is moved into the submenu; the action group
    // makes the three choices exclusive.
    const auto kind = [&](const QString &caption, const char *name, Glance g) {
        QAction *a = option(caption, name, m_ctx.display.glance == g);
        removeAction(a);
        glance->addAction(a);
        kinds->addAction(a);
        connect(a, &QAction::triggered, this, [this, g] {
            // Choosing the kind already checked saves nothing and redraws nothing.
            if (m_ctx.display.glance == g)
                return;
            m_ctx.display.glance = g;
            TimerExtraFiles::SaveDisplayOptions(m_ctx);
            m_timer.ShowDisplayOptions();
        });
        return a;
    };
    actGlanceOff = kind(tr("Off"), "actGlanceOff", Glance::Off);
    actGlanceRing = kind(tr("Ring Round the Screen"), "actGlanceRing", Glance::Ring);
    actGlanceBar = kind(tr("Bar Under the Digits"), "actGlanceBar", Glance::Bar);

    connect(this, &QMenu::aboutToShow, this, &DigitsMenu::refresh);
    // Greyed only while the menu shows: the keys stay on the actions, and
    // a key pressed before a time is set only blips.
    connect(this, &QMenu::aboutToHide, this, [this] {
        actAddMinute->setEnabled(true);
        actTakeMinute->setEnabled(true);
    });
    // refresh may grey the minute entries when no time is set; they are enabled again so the + and
    // - keys act before the menu is ever opened.
    refresh();
    actAddMinute->setEnabled(true);
    actTakeMinute->setEnabled(true);
}

QAction *DigitsMenu::option(const QString &caption, const char *name, bool checked)
{
    QAction *a = addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

void DigitsMenu::refresh()
{
    // A minute more or less needs a time set; past the end there is none.
    const Countdown &c = m_timer.countdown();
    // With nothing set, or past the end, both entries grey; with 60 seconds left, taking a minute
    // stays enabled, and with 1 second left it does not.
    const bool set = c.SetAmount() != 0 && !c.InOvertime();
    actAddMinute->setEnabled(set && c.SecondsLeft() < kMostSeconds);
    actTakeMinute->setEnabled(set && c.SecondsLeft() > 1);

    // The previous entries are deleted on every refresh, so an action from an earlier showing is
    // never reused.
    qDeleteAll(m_recent);
    m_recent.clear();
    for (int seconds : m_ctx.recentTimes.seconds) {
        auto *a = new QAction(RecentTimeName(seconds), this);
        a->setObjectName(QStringLiteral("actRecent"));
        connect(a, &QAction::triggered, this, [this, seconds] { m_timer.countdown().StartRecent(seconds); });
        insertAction(m_recentEnd, a);
        m_recent << a;
    }
    m_recentTitle->setVisible(!m_recent.isEmpty());
    actOvertime->setChecked(m_ctx.display.overtime);
    actGlanceOff->setChecked(m_ctx.display.glance == Glance::Off);
    actGlanceRing->setChecked(m_ctx.display.glance == Glance::Ring);
    actGlanceBar->setChecked(m_ctx.display.glance == Glance::Bar);
}
