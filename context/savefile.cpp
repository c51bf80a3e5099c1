/*
 * Writes a file whole through the settings I/O layer; when that fails, it builds the translated
 * message saying what, where and why, and shows it over the given window.
 */
#include "savefile.h"

#include "context.h"
#include "settingsio.h"

#include <QCoreApplication>
#include <QDir>

QString SaveFailedText(const QString &what, const QString &path, const QString &why, WhileSaving when)
{
    // The two texts differ only in the last sentence: while running, what is on screen stays;
    // while ending, the program goes on without the file.
    const QString text = when == WhileSaving::Running
        ? QCoreApplication::translate("Saving",
                                      "%1 could not be saved to %2:\n%3\n\nNothing on disk was changed, and what is on "
                                      "screen is kept.")
        : QCoreApplication::translate("Saving",
                                      "%1 could not be saved to %2:\n%3\n\nNothing on disk was changed. Quillbox ends "
                                      "without it.");
    return text.arg(what, QDir::toNativeSeparators(path), why);
}

bool SaveOrTell(AppContext &ctx, QWidget *owner, const QString &path, const QByteArray &bytes, const QString &what,
                const QString &title, WhileSaving when)
{
    // Empty on success; on failure it holds the system's reason in why.
    const auto failed = settingsio::replaceWholeFile(path, bytes);
    if (!failed)
        return true;
    ctx.platform.messages.show(owner, SaveFailedText(what, path, failed->why, when), title, MessageIcon::Exclamation);
    return false;
}
