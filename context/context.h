// Where the two tools meet: what every window is handed, that is the
// desktop seams, the window registry, the application-wide values of both
// tools that live for the whole run, their settings files, and the web
// addresses they link to. What the teacher set lives here, not on the
// windows: a window is made when first needed and takes it from here.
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

#include <optional>
#include <vector>

struct AppContext {
    explicit AppContext(Platform p) : platform(std::move(p)) { }

    Platform platform;
    WindowRegistry windows;
    GraderState grader;
    TimerSettings timerSettings;
    // The colour a buzzer chooser takes when it is made. The chooser is the
    // timer's, yet it has always taken whichever colour either tool shared
    // last: the grader's each time its settings are read and when its
    // window is made afresh, the timer's when its window is made afresh and
    // when the teacher picks one. So a chooser opened after the grader's
    // settings were read back shows the grader's colour until the timer's
    // colour command reaches it. Teachers who set both tools' colours have
    // always seen this, so it stays one value.
    qint32 SharedBackColor = 0;
    // The colour held for the chooser while it is not made: the timer's,
    // from start-up (where the first chooser stands ready) and from the
    // timer's colour command. Taken by the next chooser made; without it,
    // a chooser takes SharedBackColor.
    std::optional<qint32> chooserColor;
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
