// Running a helper program from a test and reading what it prints.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

inline QString RunForOutput(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
