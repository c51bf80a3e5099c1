// Whole-file reading and atomic replacement of a settings file: a save
// either replaces the old file completely or leaves it as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace settingsio {

// The file's bytes, or nothing when it cannot be opened.
std::optional<QByteArray> readWholeFile(const QString &path);

// Writes the bytes in place of the file, creating its folder if needed.
// Returns an empty text on success, otherwise why it failed.
QString replaceWholeFile(const QString &path, const QByteArray &bytes);

} // namespace settingsio
