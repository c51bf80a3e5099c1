// The command line a teacher can put on a desktop shortcut: open the timer,
// set it in minutes or seconds and start it; open the grade calculator with
// a total, listed; open a class to grade. Read before any window exists, so that a bad value ends
// the program with a message instead of half starting it; applied after the
// usual start-up, through the windows' own commands.
#pragma once

#include <optional>
#include <QString>
#include <QStringList>

struct AppContext;
class ProgramFolder;

struct StartRequest {
    bool grader = false;
    std::optional<QString> total;     // listed in the grader window
    std::optional<QString> classFile; // opened in the Class window, its path absolute
    bool timer = false;
    std::optional<QString> timerEntry; // typed into the timer's entry and set
    bool seconds = false;              // the entry's unit
    bool start = false;                // and started
};

struct CommandLine {
    // Start as usual and then as asked, or end at once with this text on
    // standard output (help, version) or standard error (a mistake).
    bool start = true;
    int exitCode = 0;
    QString output;
    QString error;
    StartRequest request;
};

// arguments: as the program got them, its own name first. Qt's own options
// (-platform, -style, ...) are left for QApplication.
CommandLine ReadCommandLine(const QStringList &arguments);

// A total with a half ("37.5") is taken only when the grade calculator
// grades half points, which its options file tells once the program's
// folder is known: checked then, still before any window opens. The
// refusal, or nothing.
std::optional<CommandLine> RefusedForOptions(const StartRequest &request, const ProgramFolder &folder);

void ApplyStartRequest(AppContext &ctx, const StartRequest &request);

// The command line as the copy that already runs is handed it: a class
// file's path made whole, since that copy works in a folder of its own.
QStringList HandedOverArguments(const QStringList &arguments);
