#include "screenawake.h"

#ifdef Q_OS_WIN
#include <windows.h>

DesktopScreenAwake::DesktopScreenAwake() = default;
DesktopScreenAwake::~DesktopScreenAwake() { release(); }

void DesktopScreenAwake::hold(const QString &)
{
    if (!m_held)
        SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
    m_held = true;
}

void DesktopScreenAwake::release()
{
    if (m_held)
        SetThreadExecutionState(ES_CONTINUOUS);
    m_held = false;
}

#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QThread>

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
// The longest the program's end waits for an answer to a hold asked for
// just before it; a desktop that answers later lets the hold go when the
// program's connection to the bus closes.
constexpr int kEndWaitMs = 1000;

QDBusMessage screenSaverCall(const QString &destination, const QString &method)
{
    return QDBusMessage::createMethodCall(destination, kPath, kService, method);
}
} // namespace

DesktopScreenAwake::DesktopScreenAwake()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto *watcher = new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) { ownerChanged(newOwner); });
}

DesktopScreenAwake::~DesktopScreenAwake()
{
    m_wanted = false;
    // A hold asked for just before the end is released as well, once
    // answered. The answer comes on the bus's own thread.
    if (m_asking) {
        const QDeadlineTimer deadline(kEndWaitMs);
        while (!m_asking->isFinished() && !deadline.hasExpired())
            QThread::msleep(5);
        if (m_asking->isFinished())
            answered(m_asking, m_owner);
    }
    release();
}

void DesktopScreenAwake::hold(const QString &reason)
{
    m_wanted = true;
    m_reason = reason;
    if (!m_hold && !m_asking)
        ask();
}

void DesktopScreenAwake::release()
{
    m_wanted = false;
    releaseHold();
}

void DesktopScreenAwake::ask()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage inhibit = screenSaverCall(kService, QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("Quillbox") << m_reason;
    m_asking = new QDBusPendingCallWatcher(bus.asyncCall(inhibit), this); // deleted when answered
    connect(m_asking, &QDBusPendingCallWatcher::finished, this,
            [this, owner = m_owner](QDBusPendingCallWatcher *answer) { answered(answer, owner); });
}

// owner: the service's owner when the hold was asked for.
void DesktopScreenAwake::answered(QDBusPendingCallWatcher *answer, int owner)
{
    answer->deleteLater();
    if (answer == m_asking)
        m_asking = nullptr;
    const QDBusPendingReply<uint> reply = *answer;
    if (reply.isValid())
        m_hold = Hold{reply.value(), reply.reply().service()};
    if (!m_wanted || owner != m_owner) {
        // Released while the desktop was still answering, or answered by a
        // service that has since given way to another: that one is asked.
        releaseHold();
        if (m_wanted)
            ask();
    }
}

// The service restarted, or another took its place: a hold granted by the
// one before is released with that one (if it is still there), and the new
// one is asked while a countdown runs.
void DesktopScreenAwake::ownerChanged(const QString &newOwner)
{
    ++m_owner;
    releaseHold();
    if (m_wanted && !newOwner.isEmpty() && !m_asking)
        ask();
}

void DesktopScreenAwake::releaseHold()
{
    if (!m_hold)
        return;
    QDBusMessage unInhibit = screenSaverCall(m_hold->issuer, QStringLiteral("UnInhibit"));
    unInhibit << m_hold->cookie;
    QDBusConnection::sessionBus().send(unInhibit);
    m_hold.reset();
}
#endif
