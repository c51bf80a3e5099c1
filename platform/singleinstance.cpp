#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// A command line is a few words; anything larger is not one.
constexpr qint64 kLargestCommandLine = 64 * 1024;
constexpr char kAnswer = 'k';
// Fixed, so that copies built against another Qt still understand each other.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

QString user()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return QDir::home().dirName();
#endif
}

// The same folder reached by two paths is one folder.
QString folderKey(const QString &settingsFolder)
{
    const QFileInfo info(settingsFolder);
    const QString path = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// On Unix the socket lives in the user's own runtime folder, which nobody
// else can enter; elsewhere (and without one) the name alone is used.
QString socketName(const QString &settingsFolder)
{
    const QString name = QStringLiteral("quillbox-%1-%2").arg(user(), folderKey(settingsFolder));
#ifdef Q_OS_UNIX
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + QLatin1Char('/') + name;
#endif
    return name;
}

QString lockPath(const QString &name)
{
    return QFileInfo(name).isAbsolute() ? name + QStringLiteral(".lock")
                                        : QDir::temp().filePath(name + QStringLiteral(".lock"));
}

} // namespace

SingleInstance::SingleInstance(const QString &settingsFolder, QObject *parent)
    : QObject(parent), m_name(socketName(settingsFolder))
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Start SingleInstance::begin(const QStringList &arguments)
{
    // The lock says which copy runs. A copy that was killed leaves its lock
    // file behind, but the lock is free again once its process is gone.
    m_lock = std::make_unique<QLockFile>(lockPath(m_name));
    m_lock->setStaleLockTime(0); // held for as long as the copy runs, however long
    if (m_lock->tryLock(0))
        return listen() ? Start::First : Start::Alone;
    const bool heldByAnother = m_lock->error() == QLockFile::LockFailedError;
    m_lock.reset();
    // The copy that runs may still be starting: it listens a moment later.
    QElapsedTimer waited;
    waited.start();
    do {
        if (handOver(arguments))
            return Start::HandedOver;
        QThread::msleep(100);
    } while (heldByAnother && waited.elapsed() < 5000);
    return Start::Alone;
}

bool SingleInstance::listen()
{
    // A socket left by a copy that was killed would refuse the name.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *later = m_server->nextPendingConnection()) {
            connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
            connect(later, &QLocalSocket::readyRead, this, [this, later] {
                if (later->bytesAvailable() > kLargestCommandLine) {
                    later->abort();
                    return;
                }
                QDataStream in(later);
                in.setVersion(kStreamVersion);
                in.startTransaction();
                QStringList arguments;
                in >> arguments;
                if (!in.commitTransaction())
                    return; // the rest is still on its way
                // Answered first, so that the later start ends at once even
                // when carrying its command line out takes a while.
                later->write(&kAnswer, 1);
                later->flush();
                Q_EMIT argumentsReceived(arguments);
            });
        }
    });
    return true;
}

bool SingleInstance::handOver(const QStringList &arguments) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(1000))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << arguments;
    socket.write(message);
    if (!socket.waitForBytesWritten(2000))
        return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(5000))
            return false;
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == kAnswer;
}
