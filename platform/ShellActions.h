// The two desktop actions several windows offer: the program's help file
// and a web page in the default browser. Both return at once and report
// nothing.
#pragma once

#include <QString>

struct Platform;
class QWidget;

namespace ShellActions {

extern const QString kHelpFile;

void ShowHelpFile(Platform &platform, QWidget *owner);
// The help file at one of its sections (the name of an anchor in it).
void ShowHelpSection(Platform &platform, QWidget *owner, const QString &section);
void OpenWebPage(Platform &platform, const QString &address);

} // namespace ShellActions
