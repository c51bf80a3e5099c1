#include "settingsio.h"

#include "textfields.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace settingsio {

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// The rest of a file an editor saved as UTF-8, in the settings files' own
// code page; when it is not UTF-8 after all, its bytes as they stand.
QByteArray withoutUtf8Mark(const QByteArray &bytes)
{
    const QByteArray rest = bytes.mid(kUtf8Mark.size());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(rest);
    return utf8.hasError() ? rest : textfields::toCodePage(text);
}

// At most the first kLargestSettingsFile bytes of a file, or nothing when it
// cannot be opened.
std::optional<QByteArray> beginning(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kLargestSettingsFile);
}

} // namespace

FileRead readSettingsFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    // Checked before opening: opening a named pipe would wait for a writer.
    if (!info.isFile() || info.size() > kLargestSettingsFile)
        return {FileRead::State::Unreadable, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileRead::State::Unreadable, {}};
    QByteArray bytes = file.read(kLargestSettingsFile + 1);
    if (bytes.size() > kLargestSettingsFile) // it grew since it was looked at
        return {FileRead::State::Unreadable, {}};
    if (bytes.startsWith(kUtf8Mark))
        bytes = withoutUtf8Mark(bytes);
    return {FileRead::State::Read, bytes};
}

std::optional<KeptCopy> keepUnreadableCopy(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt; // a folder, a pipe or a device holds nothing to keep
    // Only the beginning: a huge file is no settings file, and copying it
    // whole would fill the disk and keep the teacher waiting.
    const auto kept = beginning(path);
    if (!kept)
        return std::nullopt;
    const bool whole = info.size() <= kLargestSettingsFile;
    const QString stem = info.completeBaseName(), suffix = info.suffix();
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1 (could not be read).%2").arg(stem, suffix)
                                    : QStringLiteral("%1 (could not be read %3).%2").arg(stem, suffix).arg(n);
        const QString copy = info.dir().filePath(name);
        if (QFileInfo(copy).exists() || QFileInfo(copy).isSymLink()) {
            // The same file, kept at an earlier start: one copy is enough.
            if (QFileInfo(copy).isFile() && beginning(copy) == kept)
                return KeptCopy{copy, whole};
            continue;
        }
        if (const auto failed = replaceWholeFile(copy, *kept))
            return std::nullopt;
        return KeptCopy{copy, whole};
    }
    return std::nullopt;
}

std::optional<WriteFailure> replaceWholeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    // QSaveFile follows a link and would put its new file where the link
    // points, even in place of a device.
    if (info.exists() && !info.isFile())
        return WriteFailure{QCoreApplication::translate("SettingsFile", "%1 is not a regular file.")
                                .arg(QDir::toNativeSeparators(path))};
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        return WriteFailure{QCoreApplication::translate("SettingsFile", "The folder %1 could not be created.")
                                .arg(QDir::toNativeSeparators(folder))};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailure{file.errorString()};
    // A write may only fill the buffer, and commit() does not notice when
    // emptying it fails (a full disk): each step is asked on its own, and
    // anything short of all of them leaves the old file in place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting(); // the new, incomplete file goes with the QSaveFile
        return WriteFailure{why};
    }
    if (!file.commit())
        return WriteFailure{file.errorString()};
    return std::nullopt;
}

void removeStrayTemporaries(const QString &path, std::chrono::seconds age)
{
    const QFileInfo info(path);
    const QRegularExpression ours(QRegularExpression::anchoredPattern(QRegularExpression::escape(info.fileName())
                                                                      + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-age.count());
    const QDir folder = info.dir();
    for (const QFileInfo &left : folder.entryInfoList({info.fileName() + QStringLiteral(".*")},
                                                      QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (ours.match(left.fileName()).hasMatch() && left.lastModified().toUTC() < before)
            QFile::remove(left.filePath());
    }
}

} // namespace settingsio
