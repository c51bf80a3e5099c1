// Starts Quillbox in the teacher's language with the desktop's own message
// boxes, sound, browser, help viewer, colour chooser, printer and screen
// saver, after reading the command line; or hands the command line to the
// copy that already runs.
#include "commandline.h"
#include "context.h"
#include "laterstarts.h"
#include "printerseam.h"
#include "programend.h"
#include "programidentity.h"
#include "programstyle.h"
#include "qtplatform.h"
#include "screenawake.h"
#include "singleinstance.h"
#include "startup.h"
#include "translations.h"

#include <cstdio>
#include <cstring>
#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    // Read before anything starts: --help needs no screen, and a mistake
    // ends the program before any window opens.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = ReadCommandLine(arguments);
    if (!commandLine.start) {
        std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
        return commandLine.exitCode;
    }

    // Qt reads its own options (-platform, -style, ...) from what it is
    // given; what follows "--" is not for it.
    int qtArgc = 1;
    while (qtArgc < argc && std::strcmp(argv[qtArgc], "--") != 0)
        ++qtArgc;
    QApplication app(qtArgc, argv);
    IdentifyQuillbox(QStringLiteral(QUILLBOX_VERSION));
    UseProgramStyle();
    const ProgramFolder folder = ProgramFolder::Find(
        QCoreApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

    // Checked before a running copy is handed the start, which would
    // otherwise round a half it cannot grade.
    if (const auto refused = RefusedForOptions(commandLine.request, folder)) {
        std::fputs(refused->error.toLocal8Bit().constData(), stderr);
        return refused->exitCode;
    }
    // A copy that already runs with these settings carries this start out.
    SingleInstance oneCopy(folder.settingsFile(QStringLiteral("\\")));
    if (oneCopy.begin(HandedOverArguments(arguments)) == SingleInstance::Start::HandedOver)
        return 0;

    QtMessageBoxes messages;
    QtSoundPlayer sound;
    QtDesktop desktop;
    QtColorChooser colors;
    QtFileChooser files;
    DefaultPrinterSeam printer;
    ChosenPrinterSeam chosenPrinter;
    DesktopScreenAwake screenAwake;
    InstallTranslations(app, folder, QLocale());
    AppContext ctx(Platform{messages, sound, desktop, colors, files, folder, &printer, &chosenPrinter, &screenAwake});
    DefineWindows(ctx);
    SaveWhenQuillboxEnds(ctx);
    // Before start-up: a message box it shows already lets a later start in.
    ListenForLaterStarts(ctx, oneCopy);
    StartQuillbox(ctx);
    ApplyStartRequest(ctx, commandLine.request);
    return app.exec();
}
