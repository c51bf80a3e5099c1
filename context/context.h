// Where the two tools meet: what every window is handed, that is the
// desktop seams, the window registry, the application-wide values of both
// tools that live for the whole run, their settings files, and the web
// addresses they link to.
#pragma once

#include "displayoptions.h"
#include "graderstate.h"
#include "messageicon.h"
#include "recenttimes.h"
#include "seams.h"
#include "settingsfiles.h"
#include "timersettingsformat.h"
#include "warningsettings.h"
#include "webpages.h"
#include "windowregistry.h"

#include <vector>

struct AppContext {
    explicit AppContext(Platform p) : platform(std::move(p)) { }

    Platform platform;
    WindowRegistry windows;
    GraderState grader;
    qint32 SharedBackColor = 0;
    TimerSettings timerSettings;
    WarningSettings warning;
    SettingsFiles settingsFiles;
    RecentTimes recentTimes;
    DisplayOptions display;
    WebAddresses web = WebAddresses::Configured();

    // Both settings files are read once, as the program starts; from then
    // on what is in memory is what the teacher set.
    bool settingsRead = false;

    // Shows a message about the program itself (not about something the
    // teacher just did): before the launcher is on screen it waits, so
    // that it appears over the program rather than in place of it.
    void Tell(const QString &text, const QString &title);
    void TellWhatWaits(QWidget *owner);

private:
    struct Told {
        QString text, title;
    };
    std::vector<Told> m_waiting;
    bool m_started = false;
};
