// The icons a message box can carry.
#pragma once

#include <QString>

enum class MessageIcon { None, Information, Exclamation, Critical };

// The title of a message box that has none of its own.
inline const QString kApplicationTitle = QStringLiteral("Markwell3");
