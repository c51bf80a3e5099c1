#include "ShellActions.h"

#include "seams.h"
#include "translations.h"

namespace ShellActions {

const QString kHelpFile = QStringLiteral("\\Help\\Quillbox.html");

void ShowHelpFile(Platform &platform, QWidget *owner) { ShowHelpSection(platform, owner, {}); }

void ShowHelpSection(Platform &platform, QWidget *owner, const QString &section)
{
    // Formed anew each time, so a help folder put back while the program
    // runs is found; in the teacher's language where the data has it.
    platform.desktop.showHelp(LocalHelpFile(platform.folder, kHelpFile), owner, section);
}

void OpenWebPage(Platform &platform, const QString &address) { platform.desktop.openWebPage(address); }

} // namespace ShellActions
