#include "settingsio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace settingsio {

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
    return {FileRead::State::Read, bytes};
}

std::optional<QString> keepUnreadableCopy(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt; // a folder, a pipe or a device holds nothing to keep
    const QString stem = info.completeBaseName(), suffix = info.suffix();
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1 (could not be read).%2").arg(stem, suffix)
                                    : QStringLiteral("%1 (could not be read %3).%2").arg(stem, suffix).arg(n);
        const QString copy = info.dir().filePath(name);
        if (QFileInfo::exists(copy))
            continue;
        if (QFile::copy(path, copy))
            return copy;
        return std::nullopt;
    }
    return std::nullopt;
}

QString replaceWholeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    // QSaveFile follows a link and would put its new file where the link
    // points, even in place of a device.
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("SettingsFile", "%1 is not a regular file.")
            .arg(QDir::toNativeSeparators(path));
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("SettingsFile", "The folder %1 could not be created.")
            .arg(QDir::toNativeSeparators(folder));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace settingsio
