/*
 * Keeps a list of settings files, each with a function giving the bytes memory would write now and
 * the bytes the file is known to hold. LoadSettingsFile reads a file, reports an unreadable one,
 * and records what it then holds. The save functions compare memory with that record and write
 * only when they differ. A file must be added before entry() looks it up.
 */
#include "settingsfiles.h"

#include "context.h"
#include "settingsio.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void SettingsFiles::add(const QString &file, Contents now, Told told)
{
    // known starts empty and readBefore false, so the file counts as unknown until a load records
    // it.
    m_files.push_back({file, std::move(now), std::move(told), std::nullopt, false});
}

SettingsFiles::Entry &SettingsFiles::entry(const QString &file)
{
    const auto e = std::find_if(m_files.begin(), m_files.end(), [&](const Entry &f) { return f.file == file; });
    // A name that was never added ends the program through qFatal; names are matched exactly.
    if (e == m_files.end())
        qFatal("%s is not a settings file of the program", qPrintable(file));
    return *e;
}

namespace {

// told.what and told.values are English; they are translated here, in the context "SettingsFiles",
// each time they are used.
QString values(const SettingsFiles::Entry &e) { return QCoreApplication::translate("SettingsFiles", e.told.values); }
QString what(const SettingsFiles::Entry &e) { return QCoreApplication::translate("SettingsFiles", e.told.what); }

// Keeps the file and tells the teacher, once the launcher is on screen,
// which file it was, what is in use now and where the copy is.
void tellUnreadable(AppContext &ctx, const SettingsFiles::Entry &e, const QString &path)
{
    // readBefore picks the wording: on a read back memory keeps its earlier values, at start-up
    // its usual ones.
    QString text = e.readBefore
        ? QCoreApplication::translate("SettingsFile",
                                      "The settings file %1 could not be read back, so %2 keeps the %3 "
                                      "it had.")
        : QCoreApplication::translate("SettingsFile",
                                      "The settings file %1 could not be read, so %2 is using its "
                                      "usual %3.");
    text = text.arg(QDir::toNativeSeparators(path), e.told.title, values(e));
    // The copy may hold the whole file or only its beginning, and the text says which; with no
    // copy the line is left out.
    if (const auto copy = settingsio::keepUnreadableCopy(path)) {
        const QString kept = copy->whole
            ? QCoreApplication::translate("SettingsFile", "\nA copy of the file was kept as %1.")
            : QCoreApplication::translate("SettingsFile", "\nA copy of the beginning of the file was kept as %1.");
        text += kept.arg(QDir::toNativeSeparators(copy->path));
    }
    // Goes through Tell, so at start-up the box waits for the launcher.
    ctx.Tell(text, e.told.title);
}

bool isThere(const QString &path)
{
    const QFileInfo info(path);
    // A symbolic link whose target is gone is not reported by exists(), so it is counted here too.
    return info.exists() || info.isSymLink();
}

} // namespace

void LoadSettingsFile(AppContext &ctx, const QString &file, const std::function<bool(const QByteArray &)> &read,
                      const std::function<void()> &show)
{
    SettingsFiles::Entry &e = ctx.settingsFiles.entry(file);
    const QString path = ctx.platform.folder.settingsToRead(file);
    const settingsio::FileRead bytes = settingsio::readSettingsFile(path);
    // A missing file counts as readable without calling read, so memory keeps its values; any
    // other state than Read, or read returning false, is unreadable.
    const bool readable = bytes.state == settingsio::FileRead::State::Missing
        || (bytes.state == settingsio::FileRead::State::Read && read(bytes.bytes));
    if (!readable)
        tellUnreadable(ctx, e, path);
    if (show)
        show();
    // Known only once the windows show memory: what the file holds is what
    // memory would write now, however the file itself spelled it.
    e.known = readable ? std::optional(e.now()) : std::nullopt;
    e.readBefore = true;
}

Saved SaveSettingsFile(AppContext &ctx, const QString &file, QWidget *owner)
{
    SettingsFiles::Entry &e = ctx.settingsFiles.entry(file);
    const QByteArray bytes = e.now();
    const QString path = ctx.platform.folder.settingsFile(file);
    // Skipping needs both memory equal to the known bytes and a file on disk, so a deleted file is
    // written again.
    if (e.known == bytes && isThere(path))
        return Saved::Unchanged;
    if (!SaveOrTell(ctx, owner, path, bytes, what(e), e.told.title))
        return Saved::Failed;
    // Recorded only on success, so after a failure the next save tries again.
    e.known = bytes;
    return Saved::Written;
}

bool SaveChangedSettingsFiles(AppContext &ctx, WhileSaving when, TellBy tell, QWidget *owner)
{
    bool all = true;
    for (SettingsFiles::Entry &e : ctx.settingsFiles.all()) {
        const QByteArray bytes = e.now();
        if (e.known == bytes)
            continue;
        const QString path = ctx.platform.folder.settingsFile(e.file);
        // Box shows each failure over owner, StandardError writes it to stderr; either way known
        // is untouched, the result turns false, and the other files are still tried.
        if (tell == TellBy::Box) {
            if (!SaveOrTell(ctx, owner, path, bytes, what(e), e.told.title, when)) {
                all = false;
                continue;
            }
        } else if (const auto failed = settingsio::replaceWholeFile(path, bytes)) {
            // Nobody is at the screen (the session is ending, or the
            // program was told to stop): the words go where a log would.
            std::fprintf(stderr, "quillbox: %s\n", qPrintable(SaveFailedText(what(e), path, failed->why, when)));
            all = false;
            continue;
        }
        e.known = bytes;
    }
    return all;
}

void RemoveStrayTemporaries(AppContext &ctx)
{
    using namespace std::chrono_literals;
    for (const SettingsFiles::Entry &e : ctx.settingsFiles.all())
        settingsio::removeStrayTemporaries(ctx.platform.folder.settingsFile(e.file), 60s);
}
