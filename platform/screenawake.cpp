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

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

std::optional<uint> cookieOf(const QDBusPendingCall &call)
{
    const QDBusPendingReply<uint> reply = call;
    return reply.isValid() ? std::optional<uint>(reply.value()) : std::nullopt;
}
} // namespace

DesktopScreenAwake::DesktopScreenAwake() = default;

DesktopScreenAwake::~DesktopScreenAwake()
{
    m_wanted = false;
    // A hold asked for just before the end is released as well.
    if (m_asking) {
        m_asking->waitForFinished(); // may be answered through held() at once
        if (m_asking)
            held(cookieOf(*m_asking));
    }
    release();
}

void DesktopScreenAwake::hold(const QString &reason)
{
    m_wanted = true;
    if (m_cookie || m_asking)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage inhibit = screenSaverCall(QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("Quillbox") << reason;
    m_asking = new QDBusPendingCallWatcher(bus.asyncCall(inhibit), this); // deleted when answered
    connect(m_asking, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *answered) {
        answered->deleteLater();
        held(cookieOf(*answered));
    });
}

void DesktopScreenAwake::held(std::optional<uint> cookie)
{
    m_asking = nullptr;
    m_cookie = cookie;
    if (!m_wanted)
        release(); // released while the desktop was still answering
}

void DesktopScreenAwake::release()
{
    m_wanted = false;
    if (!m_cookie)
        return;
    QDBusMessage unInhibit = screenSaverCall(QStringLiteral("UnInhibit"));
    unInhibit << *m_cookie;
    QDBusConnection::sessionBus().send(unInhibit);
    m_cookie.reset();
}
#endif
