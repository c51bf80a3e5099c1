// The digits' right-click menu: a minute more or less (also the + and -
// keys), the recent times (chosen: set and started at once), projector
// mode (F11) and how the countdown is shown: the warning colour, counting
// on past the end, and the time at a glance in projector mode.
#pragma once

#include <QMenu>

struct AppContext;
class TeachingTimer;

class DigitsMenu : public QMenu {
    Q_OBJECT
public:
    DigitsMenu(AppContext &ctx, TeachingTimer &timer);

    QAction *actAddMinute;
    QAction *actTakeMinute;
    QAction *actProjector;
    QAction *actWarning;
    QAction *actOvertime;
    QAction *actGlanceOff;
    QAction *actGlanceRing;
    QAction *actGlanceBar;
    // The recent times' entries as the menu shows them now, newest first.
    QList<QAction *> recentEntries() const { return m_recent; }
    // The entries follow what the timer and the recent times are now.
    void refresh();

private:
    QAction *option(const QString &caption, const char *name, bool checked);

    AppContext &m_ctx;
    TeachingTimer &m_timer;
    QAction *m_recentTitle;
    QAction *m_recentEnd;
    QList<QAction *> m_recent;
};
