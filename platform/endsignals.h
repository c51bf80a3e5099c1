// The system telling the program to stop (SIGTERM at shutdown or logout,
// SIGHUP when its terminal or session goes, SIGINT from Ctrl+C), turned
// into a Qt signal on the event loop. The handler itself only writes one
// byte to a socket that the event loop watches, which is all a signal
// handler may safely do. (Windows sends no such signals; there it is quiet.)
#pragma once

#include <QObject>

class QSocketNotifier;

class EndSignals : public QObject {
    Q_OBJECT
public:
    // One at a time: it takes the three signals over until it goes.
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    QSocketNotifier *m_notifier = nullptr;
};
