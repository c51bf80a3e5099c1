// Whole-file reading and atomic replacement of the program's files: a save
// either replaces the old file completely or leaves it as it was, and a
// settings file that cannot be read is kept, never silently replaced.
#pragma once

#include <chrono>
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
// opened is unreadable; nothing blocks on it. A UTF-8 byte-order mark that
// an editor put in front is taken as what it says: the rest is UTF-8, and
// comes back in the settings files' code page.
FileRead readSettingsFile(const QString &path);

struct KeptCopy {
    QString path;
    bool whole = true; // false: only its first kLargestSettingsFile bytes
};
// Keeps a copy of a regular file that could not be read beside it, under a
// name that says so: of a larger file only its beginning, and a file whose
// copy is already there is not copied again. Nothing when no copy is kept.
std::optional<KeptCopy> keepUnreadableCopy(const QString &path);

// Why a file could not be written, in the system's words.
struct WriteFailure {
    QString why;
};

// Writes the bytes in place of the file, creating its folder if needed:
// the new file is complete and in place, or the old one is left as it was.
// Every step is checked (the count written, the flush, the commit). A path
// that exists but is not a regular file is never replaced.
[[nodiscard]] std::optional<WriteFailure> replaceWholeFile(const QString &path, const QByteArray &bytes);

// Removes what a save of this file left behind when the program was killed
// in the middle of it ("Settings.txt.a1B2c3"), once it is older than age:
// a younger one may belong to a save still under way.
void removeStrayTemporaries(const QString &path, std::chrono::seconds age);

} // namespace settingsio
