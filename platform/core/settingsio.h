// Whole-file reading and atomic replacement of a settings file: a save
// either replaces the old file completely or leaves it as it was, and a
// file that cannot be read is kept, never silently replaced.
#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace settingsio {

// Larger than any settings file the program writes by far; anything bigger
// is not one of its files.
inline constexpr qint64 kLargestSettingsFile = 64 * 1024;

struct FileRead {
    enum class State { Missing, Unreadable, Read };
    State state = State::Missing;
    QByteArray bytes;
};

// The file's bytes. A path that is not a regular file (a folder, a pipe, a
// device), a file larger than kLargestSettingsFile or one that cannot be
// opened is unreadable; nothing blocks on it.
FileRead readSettingsFile(const QString &path);

// Keeps a copy of a regular file that could not be read beside it, under a
// name that says so; returns the copy's path, or nothing when none was made.
std::optional<QString> keepUnreadableCopy(const QString &path);

// Writes the bytes in place of the file, creating its folder if needed. A
// path that exists but is not a regular file is never replaced. Returns an
// empty text on success, otherwise why it failed.
QString replaceWholeFile(const QString &path, const QByteArray &bytes);

} // namespace settingsio
