/*
 * Turns backslash-named program files into real paths. Find decides once whether settings live
 * beside the program and where the installed data is; the members then join a path onto the chosen
 * folder.
 */
#include "seams.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Backslashes become slashes and the path is appended as it stands, so its leading separator joins
// the two: "/opt/q" and "\Help\Q.html" give "/opt/q/Help/Q.html".
QString joined(const QString &folder, const QString &backslashPath)
{
    QString relative = backslashPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(folder + relative);
}

bool writableFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}
} // namespace

ProgramFolder ProgramFolder::Find(const QString &programFolder, const QString &userSettingsFolder)
{
    // Portable only when both settings folders exist and can be written; either missing means the
    // user's folder.
    const bool portable = writableFolder(programFolder + QStringLiteral("/MarkwellSettings"))
        && writableFolder(programFolder + QStringLiteral("/Settings"));
    // A "sounds" entry beside the program marks its folder as the data folder.
    const QString data = QFileInfo::exists(programFolder + QStringLiteral("/sounds"))
        ? programFolder
        : QDir::cleanPath(programFolder + QStringLiteral("/" QUILLBOX_DATA_FROM_BIN));
    return ProgramFolder(data, portable ? programFolder : userSettingsFolder, portable);
}

QString ProgramFolder::file(const QString &backslashPath) const { return joined(m_data, backslashPath); }

QString ProgramFolder::settingsFile(const QString &backslashPath) const { return joined(m_settings, backslashPath); }

QString ProgramFolder::settingsToRead(const QString &backslashPath) const
{
    const QString own = settingsFile(backslashPath);
    // A dangling symlink still counts as the teacher's own, since exists follows the link.
    if (m_portable || QFileInfo::exists(own) || QFileInfo(own).isSymLink())
        return own;
    return file(backslashPath);
}
