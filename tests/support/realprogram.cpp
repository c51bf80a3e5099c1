#include "realprogram.h"

#include "recorders.h"

#include <csignal>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <unistd.h>

RealQuillbox::RealQuillbox(const QString &program, const QString &folder)
    : m_folder(folder.isEmpty() ? m_ownFolder.path() : folder)
{
    if (folder.isEmpty())
        CopyFolder(QStringLiteral(QUILLBOX_DATA_DIR), m_folder);
    // A second name for the built program (a copy where that cannot be),
    // so that it finds its data and settings beside itself.
    m_program = m_folder + QStringLiteral("/quillbox");
    if (::link(QFile::encodeName(program).constData(), QFile::encodeName(m_program).constData()) != 0)
        QFile::copy(program, m_program);
    for (const char *sub : {"home", "config", "runtime"})
        QDir().mkpath(m_private.filePath(QLatin1String(sub)));
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

RealQuillbox::~RealQuillbox()
{
    for (const auto &p : m_processes)
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
}

QByteArray RealQuillbox::read(const QString &relative) const
{
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QProcess &RealQuillbox::start(const QStringList &arguments)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_private.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_private.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    // As a desktop starts it: a shell that runs the tests in the background
    // ignores SIGINT, and an ignored signal stays ignored across exec.
    p->setChildProcessModifier([] {
        for (int s : {SIGTERM, SIGHUP, SIGINT})
            ::signal(s, SIG_DFL);
    });
    p->start(m_program, arguments);
    p->waitForStarted(10000);
    m_processes.push_back(std::move(p));
    return *m_processes.back();
}

bool RealQuillbox::waitUntilRunning(const QProcess &running)
{
    const QByteArray pid = QByteArray::number(running.processId());
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QStringList locks = QDir(runtimeFolder()).entryList({QStringLiteral("quillbox-*.lock")}, QDir::Files);
        QFile lock(runtimeFolder() + QLatin1Char('/') + locks.value(0));
        if (!locks.isEmpty() && lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed() == pid)
            break;
        if (waited.elapsed() > 30000 || running.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(20);
    }
    QProcess &knock = start({});
    return knock.waitForFinished(30000) && knock.exitStatus() == QProcess::NormalExit && knock.exitCode() == 0;
}
