// One running copy of the program for each user and settings folder: a
// later start hands its command line over to the copy that runs and ends.
// Two copies that keep their settings in different folders (a portable
// copy beside an installed one, a test's private copy) never meet, and two
// that share one are exactly those that would overwrite each other's files.
#pragma once

#include <memory>
#include <QObject>
#include <QStringList>

class QLocalServer;
class QLockFile;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &settingsFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Start {
        First,      // no other copy runs: this one now takes later starts
        HandedOver, // the copy that runs has the arguments: this one ends
        Alone,      // a copy runs but does not answer: this one runs on its own
    };
    // arguments: the whole command line, the program's own name first.
    Start begin(const QStringList &arguments);

    // Where later starts knock (a local socket, or a pipe on Windows).
    const QString &name() const { return m_name; }

Q_SIGNALS:
    // A later start's command line, as it was given.
    void argumentsReceived(const QStringList &arguments);

private:
    bool handOver(const QStringList &arguments) const;
    bool listen();

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
