// Starts Quillbox with the desktop's own message boxes, sound, browser,
// help viewer, colour chooser and printer.
#include "context.h"
#include "printerseam.h"
#include "qtplatform.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Markwell3"));

    QtMessageBoxes messages;
    QtSoundPlayer sound;
    QtDesktop desktop;
    QtColorChooser colors;
    DefaultPrinterSeam printer;
    AppContext ctx(
        Platform{messages, sound, desktop, colors, ProgramFolder(QCoreApplication::applicationDirPath()), &printer});
    DefineWindows(ctx);
    StartQuillbox(ctx);
    return app.exec();
}
