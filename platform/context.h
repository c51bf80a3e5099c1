// What every window is handed: the desktop seams, the window registry and
// the application-wide values that live for the whole run.
#pragma once

#include "graderstate.h"
#include "seams.h"
#include "timersettingsformat.h"
#include "windowregistry.h"

class PrinterSeam;

struct Platform {
    MessageBoxes &messages;
    SoundPlayer &sound;
    Desktop &desktop;
    ColorChooser &colors;
    ProgramFolder folder;
    PrinterSeam *printer = nullptr;
};

struct AppContext {
    explicit AppContext(Platform p) : platform(std::move(p)) {}

    Platform platform;
    WindowRegistry windows;
    GraderState grader;
    qint32 SharedBackColor = 0;
    TimerSettings timerSettings;
};
