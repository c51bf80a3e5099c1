// Every settings file of the program in one place. For each it knows where
// the file lives, what memory would write into it now, and what the file
// holds as far as the program knows: what was last read from it or written
// to it. A save writes a file only when the two differ, so that a copy of
// the program that changed nothing never writes over a file; the end of
// the program, however it comes, writes every file that differs.
#pragma once

#include "savefile.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>
#include <vector>

struct AppContext;
class QWidget;

class SettingsFiles {
public:
    // What memory would write into the file now.
    using Contents = std::function<QByteArray()>;
    // The file for the teacher: the tool's title, and two texts in English
    // (translated in the context "SettingsFiles"): what could not be saved
    // ("The timer settings") and what stays in use when the file cannot be
    // read ("color, buzzer and sound settings").
    struct Told {
        QString title;
        const char *what;
        const char *values;
    };

    // Adds a file, named by its backslash path ("\Settings\Settings.txt"),
    // before it is first read.
    void add(const QString &file, Contents now, Told told);

    struct Entry {
        QString file;
        Contents now;
        Told told;
        std::optional<QByteArray> known; // nothing: not known, so the next save writes it
        bool readBefore = false;
    };
    Entry &entry(const QString &file);
    std::vector<Entry> &all() { return m_files; }

private:
    std::vector<Entry> m_files;
};

// Reads a file into memory through read, which takes the file's bytes and
// returns false when they do not hold its values; then show puts what
// memory holds on the windows, read or not. A missing file leaves memory as
// it is. A file that is there but cannot be read is kept beside it, and
// the teacher is told which file it was and what is in use: the usual
// values at start-up, what memory held when read back later. The file then
// counts as holding what memory holds, except an unreadable one, which the
// next save replaces.
void LoadSettingsFile(AppContext &ctx, const QString &file, const std::function<bool(const QByteArray &)> &read,
                      const std::function<void()> &show = {});

enum class Saved { Unchanged, Written, Failed };
// Writes the file when memory differs from what it holds, or when it is
// not there; a failure is told in a box over owner.
Saved SaveSettingsFile(AppContext &ctx, const QString &file, QWidget *owner);

// How the end of the program tells of a file that could not be saved.
enum class TellBy { Box, StandardError };
// Writes every file whose memory differs from what it holds. True when
// each of them now holds what memory holds.
bool SaveChangedSettingsFiles(AppContext &ctx, WhileSaving when, TellBy tell, QWidget *owner = nullptr);

// Removes what saves that were killed half-way left beside the settings
// files, once it is a minute old.
void RemoveStrayTemporaries(AppContext &ctx);
