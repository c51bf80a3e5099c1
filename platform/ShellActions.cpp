#include "ShellActions.h"

#include "seams.h"
#include "translations.h"

namespace ShellActions {

const QString MakerWebsiteUrl = QStringLiteral("https://www.example.com/");
const QString RotaboardUrl = QStringLiteral("https://www.example.com/rotaboard/");
const QString SpellwickUrl = QStringLiteral("https://www.example.com/spellwick/");
const QString SumdeckUrl = QStringLiteral("https://www.example.com/sumdeck/");
const QString MarkwellProductUrl = QStringLiteral("www.example.com/markwell");

const QString kHelpFile = QStringLiteral("\\Help\\Quillbox.html");

void ShowHelpFile(Platform &platform, QWidget *owner)
{
    // Formed anew each time, so a help folder put back while the program
    // runs is found; in the teacher's language where the data has it.
    platform.desktop.showHelp(LocalHelpFile(platform.folder, kHelpFile), owner);
}

void OpenWebPage(Platform &platform, const QString &address) { platform.desktop.openWebPage(address); }

} // namespace ShellActions
