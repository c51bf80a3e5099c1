// The one way the program writes a file (its settings files, a grade list
// as CSV, a grade card as PDF): the whole file or nothing, every step
// checked, and a teacher who is told when it failed.
#pragma once

#include <QByteArray>
#include <QString>

struct AppContext;
class QWidget;

// What the program is doing when a save fails.
enum class WhileSaving {
    Running, // what is on screen stays
    Ending,  // the program ends all the same
};

// The text that tells a teacher that a file could not be saved: what it
// was (translated, "The grade list"), where, why in the system's words, and
// that the file on disk was not changed.
QString SaveFailedText(const QString &what, const QString &path, const QString &why, WhileSaving when);

// Writes bytes as the file at path; when it cannot, the old file stays as
// it was and a box titled title over owner says so. True when the file
// now holds the bytes.
bool SaveOrTell(AppContext &ctx, QWidget *owner, const QString &path, const QByteArray &bytes, const QString &what,
                const QString &title, WhileSaving when = WhileSaving::Running);
