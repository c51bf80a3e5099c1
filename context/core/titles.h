// The titles a teacher reads in Quillbox's title bars and message boxes,
// each written once: the two tools' names, the launcher's title, and the
// title of a box that has none of its own. They are names, the same in
// every language; a translated text that holds one takes it as an argument.
#pragma once

#include <QString>

namespace Titles {
// The grade calculator, whose name and version the About window shows apart.
inline const QString kGraderName = QStringLiteral("Markwell");
inline const QString kGraderVersion = QStringLiteral("3.0");
// Its window and its message boxes.
inline const QString kGrader = kGraderName + QLatin1Char(' ') + kGraderVersion;
// The timer: its window and its message boxes.
inline const QString kTimer = QStringLiteral("Vaduridev Odedo");
// The launcher.
inline const QString kLauncher = QStringLiteral("Quillbox - Corvane");
// A message box without a title of its own (the program's name of old).
inline const QString kApplication = QStringLiteral("Markwell3");
} // namespace Titles
