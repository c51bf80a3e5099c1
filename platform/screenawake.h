// Keeping the screen awake while a countdown runs: on Linux through the
// desktop's org.freedesktop.ScreenSaver service on the session bus (Inhibit
// and UnInhibit), on Windows through SetThreadExecutionState. Nothing here
// ever waits on the desktop while the program runs, and its end waits at
// most a second; a missing service only means the screen may blank as it
// always could. A service that restarts during a countdown is asked again,
// and a hold is released only with the service that granted it.
#pragma once

#include "seams.h"

#include <optional>
#include <QObject>
#include <QPointer>

class QDBusPendingCallWatcher;

class DesktopScreenAwake final : public QObject, public ScreenAwake {
    Q_OBJECT
public:
    DesktopScreenAwake();
    // A hold still in place is released as the program ends.
    ~DesktopScreenAwake() override;

    void hold(const QString &reason) override;
    void release() override;

private:
    bool m_wanted = false;
#ifdef Q_OS_WIN
    bool m_held = false;
#else
    struct Hold {
        uint cookie = 0; // the desktop's handle on it
        QString issuer;  // the unique bus name of the service that granted it
    };
    void ask();
    void answered(QDBusPendingCallWatcher *answer, int owner);
    void ownerChanged(const QString &newOwner);
    void releaseHold();
    QString m_reason;
    std::optional<Hold> m_hold;
    QPointer<QDBusPendingCallWatcher> m_asking; // a hold asked for, not yet answered
    int m_owner = 0;                            // counts the service's owners seen
#endif
};
