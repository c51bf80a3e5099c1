// Keeping the screen awake while a countdown runs: on Linux through the
// desktop's org.freedesktop.ScreenSaver service on the session bus (Inhibit
// and UnInhibit), on Windows through SetThreadExecutionState. Nothing here
// ever waits on the desktop while the program runs; a missing service only
// means the screen may blank as it always could.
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
    void held(std::optional<uint> cookie);
    std::optional<uint> m_cookie;               // the desktop's handle on our hold
    QPointer<QDBusPendingCallWatcher> m_asking; // a hold asked for, not yet answered
#endif
};
