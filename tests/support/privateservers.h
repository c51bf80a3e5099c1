// Private instances of the desktop's print scheduler and sound server for
// end-to-end tests: everything lives in a temporary folder with its own
// socket, so the user's own printers and sound are never touched.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

// A CUPS scheduler with one queue, KEEP, its default, whose backend copies
// every job into jobsFolder().
class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    // Empty when the scheduler runs; otherwise why it could not be started.
    QString failure() const { return m_failure; }
    QString socket() const;
    QString jobsFolder() const;
    // The first job file to arrive within the timeout, or an empty text.
    QString waitForJob(int timeoutMs) const;

private:
    QString start();
    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_failure;
};

// A PulseAudio server with a null sink whose monitor can be recorded.
class PrivatePulse {
public:
    PrivatePulse();
    ~PrivatePulse();
    QString failure() const { return m_failure; }
    QString runtimeDir() const { return m_dir.path(); }
    // Records the sink's monitor as 16-bit mono samples at 8000 Hz.
    void startRecording();
    QByteArray stopRecording();
    // Faults of a real server: ended as by a crash, started again in the
    // same folder, made to hang and go on again.
    void kill();
    QString restart();
    void pause();
    void resume();

private:
    QString start();
    QProcessEnvironment environment() const;
    pid_t pid() const;
    QTemporaryDir m_dir;
    QProcess m_recorder;
    QProcess m_silence;
    QString m_failure;
};
