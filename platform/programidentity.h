// What the desktop knows Quillbox by: its name (which also names the
// teacher's settings folder), its version, the menu entry its windows
// belong to, and our own icon on every window.
#pragma once

#include <QIcon>
#include <QString>

// The desktop entry's name, which the windows are tied to.
extern const QString kDesktopFileName;

// Names the running application; every window created afterwards carries
// the icon.
void IdentifyQuillbox(const QString &version);

// Our icon, drawn at any size from the same SVG the menu entry installs.
QIcon ProgramIcon();
