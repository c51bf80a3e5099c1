#include "seams.h"

#include <QDir>

QString ProgramFolder::file(const QString &backslashPath) const
{
    QString relative = backslashPath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(m_folder + relative);
}
