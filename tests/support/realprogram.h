// The built program run for real, as a teacher starts it: from a program
// folder of its own (the program beside a copy of its data, so that its
// settings are portable and private), with a home, configuration and
// runtime folder of its own. Nothing of the user's is touched, and copies
// run by the same test in another build folder never meet.
#pragma once

#include <memory>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

class RealQuillbox {
public:
    // folder: a program folder that already holds the data (a TestApp's),
    // or none for a new one.
    explicit RealQuillbox(const QString &program, const QString &folder = {});
    ~RealQuillbox();

    QString file(const QString &relative) const { return m_folder + QLatin1Char('/') + relative; }
    QByteArray read(const QString &relative) const;
    // The runtime folder the copies' local socket lives in; a test that
    // stands in for a running copy itself uses the same one.
    QString runtimeFolder() const { return m_private.filePath(QStringLiteral("runtime")); }

    // Starts a copy; it is ended, if still running, with this object.
    QProcess &start(const QStringList &arguments);
    // Waits until the copy running is the one given (it holds the lock that
    // says which copy runs) and is in its event loop: a start without
    // options is then handed over to it, and ends with status 0.
    bool waitUntilRunning(const QProcess &running);

private:
    QTemporaryDir m_ownFolder;
    QTemporaryDir m_private;
    QString m_folder;
    QString m_program;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
