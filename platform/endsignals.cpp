/*
 * Turns SIGTERM, SIGHUP and SIGINT into the received signal. The handler writes the signal number
 * as one byte into a socket pair, and a notifier on the other end reads it back on the event loop.
 * The socket descriptors and saved actions are file-wide globals.
 */
#include "endsignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};
int g_sockets[2] = {-1, -1};                              // the handler writes to [0], the event loop reads [1]
std::array<struct sigaction, kSignals.size()> g_before{}; // given back as it goes

void onSignal(int number)
{
    // The write may change errno, which the interrupted code could be about to read, so errno is
    // put back.
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &byte, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals(QObject *parent) : QObject(parent)
{
    // If no socket pair can be made, no handler is installed, and the destructor finds no notifier
    // and does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_sockets) != 0)
        return;
    // A handler must never wait, even with the socket full.
    ::fcntl(g_sockets[0], F_SETFL, ::fcntl(g_sockets[0], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // The byte is read back as unsigned, so the number survives its trip through char.
        if (::read(g_sockets[1], &byte, 1) == 1)
            Q_EMIT received(int(static_cast<unsigned char>(byte)));
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], nullptr, &g_before[i]);
        // A signal the program was started to ignore (nohup) stays ignored.
        if (g_before[i].sa_handler != SIG_IGN)
            ::sigaction(kSignals[i], &action, nullptr);
    }
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    // Handlers are restored before the sockets close, so a later signal goes to the earlier action
    // instead of a closed socket.
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &g_before[i], nullptr);
    delete m_notifier;
    ::close(g_sockets[0]);
    ::close(g_sockets[1]);
    g_sockets[0] = g_sockets[1] = -1;
}

#else

EndSignals::EndSignals(QObject *parent) : QObject(parent) { }
EndSignals::~EndSignals() = default;

#endif
