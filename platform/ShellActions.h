// The two desktop actions several windows offer: the program's help file
// and a web page in the default browser. Both return at once and report
// nothing; the web addresses are configured here, in one place.
#pragma once

#include <QString>

struct Platform;
class QWidget;

namespace ShellActions {

extern const QString MakerWebsiteUrl;
extern const QString RotaboardUrl;
extern const QString SpellwickUrl;
extern const QString SumdeckUrl;
// The address printed at the end of the grade card's title.
extern const QString MarkwellProductUrl;

extern const QString kHelpFile;

void ShowHelpFile(Platform &platform, QWidget *owner);
void OpenWebPage(Platform &platform, const QString &address);

} // namespace ShellActions
