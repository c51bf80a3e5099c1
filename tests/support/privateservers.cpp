#include "privateservers.h"

#include <csignal>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &text, QFile::Permissions permissions = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return false;
    f.close();
    return !permissions || QFile::setPermissions(path, permissions);
}

int runQuietly(const QString &program, const QStringList &args,
               const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(20000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

template <class Ready> bool waitUntil(Ready ready, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (ready())
            return true;
        QThread::msleep(50);
    }
    return false;
}

const QFile::Permissions kOpen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

PrivateCups::PrivateCups() { m_failure = start(); }

PrivateCups::~PrivateCups()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(2000);
    }
}

QString PrivateCups::socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
QString PrivateCups::jobsFolder() const { return m_dir.filePath(QStringLiteral("jobs")); }

QString PrivateCups::start()
{
    for (const char *tool : {"cupsd", "lpadmin"})
        if (QStandardPaths::findExecutable(QLatin1String(tool),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
                .isEmpty())
            return QStringLiteral("%1 is not installed (package cups)").arg(QLatin1String(tool));
    if (geteuid() != 0)
        return QStringLiteral("a private scheduler runs its jobs as user lp and needs root to start");
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    const QString root = m_dir.path();
    QFile::setPermissions(root, kOpen); // lp must reach the spool and the backend
    for (const char *sub : {"conf", "spool", "spool/tmp", "cache", "state", "log", "jobs", "serverbin/backend"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    for (const char *link : {"filter", "daemon", "cgi-bin", "notifier", "monitor", "driver"})
        QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(link),
                    root + QStringLiteral("/serverbin/") + QLatin1String(link));
    const QByteArray jobs = jobsFolder().toLocal8Bit();
    writeFile(root + QStringLiteral("/serverbin/backend/keep"),
              "#!/bin/sh\n"
              "# Keeps each job: lists itself without arguments, copies the job otherwise.\n"
              "if [ $# -eq 0 ]; then echo 'direct keep \"Unknown\" \"Keep jobs\"'; exit 0; fi\n"
              "if [ -n \"$6\" ]; then cp \"$6\" \""
                  + jobs + "/job-$1\"; else cat > \"" + jobs
                  + "/job-$1\"; fi\n"
                    "exit 0\n",
              kOpen);
    const QByteArray r = root.toLocal8Bit();
    writeFile(root + QStringLiteral("/conf/cupsd.conf"),
              "Listen " + socket().toLocal8Bit()
                  + "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                    "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n");
    writeFile(root + QStringLiteral("/conf/cups-files.conf"),
              "ServerRoot " + r + "/conf\nRequestRoot " + r + "/spool\nTempDir " + r + "/spool/tmp\nCacheDir " + r
                  + "/cache\nStateDir " + r + "/state\nErrorLog " + r + "/log/error_log\nAccessLog " + r
                  + "/log/access_log\nPageLog " + r + "/log/page_log\nDataDir /usr/share/cups\nServerBin " + r
                  + "/serverbin\nUser lp\nGroup lp\n");
    for (const char *sub : {"spool", "cache", "state", "log", "jobs"})
        runQuietly(QStringLiteral("chown"),
                   {QStringLiteral("-R"), QStringLiteral("lp:lp"), root + QLatin1Char('/') + QLatin1String(sub)});
    QFile::setPermissions(jobsFolder(), kOpen | QFile::WriteOther | QFile::WriteGroup);

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/conf/cupsd.conf"),
                   QStringLiteral("-s"), root + QStringLiteral("/conf/cups-files.conf")});
    if (!m_cupsd.waitForStarted(5000))
        return QStringLiteral("cupsd did not start");
    if (!waitUntil([&] { return QFile::exists(socket()) || m_cupsd.state() == QProcess::NotRunning; }, 10000)
        || m_cupsd.state() == QProcess::NotRunning)
        return QStringLiteral("cupsd ended: ") + QString::fromLocal8Bit(m_cupsd.readAll());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket());
    if (runQuietly(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), QStringLiteral("KEEP"), QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("keep:/"), QStringLiteral("-m"), QStringLiteral("raw")},
                   env)
            != 0
        || runQuietly(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("KEEP")}, env) != 0)
        return QStringLiteral("the KEEP queue could not be added");
    return {};
}

QString PrivateCups::waitForJob(int timeoutMs) const
{
    QString job;
    waitUntil(
        [&] {
            const QFileInfoList files = QDir(jobsFolder()).entryInfoList(QDir::Files);
            if (files.isEmpty() || files.first().size() == 0)
                return false;
            const qint64 size = files.first().size();
            QThread::msleep(200); // the backend may still be copying
            if (QFileInfo(files.first().filePath()).size() != size)
                return false;
            job = files.first().filePath();
            return true;
        },
        timeoutMs);
    return job;
}

PrivatePulse::PrivatePulse() { m_failure = start(); }

QProcessEnvironment PrivatePulse::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("HOME"), m_dir.path()); // keeps its cookie and state out of the user's home
    env.remove(QStringLiteral("PULSE_SERVER"));
    return env;
}

QString PrivatePulse::start()
{
    for (const char *tool : {"pulseaudio", "pactl", "parec", "pacat"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (packages pulseaudio, pulseaudio-utils)")
                .arg(QLatin1String(tool));
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder");
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const int started = runQuietly(QStringLiteral("pulseaudio"),
                                   {QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"),
                                    QStringLiteral("-n"), QStringLiteral("--load=module-null-sink sink_name=nul"),
                                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1")},
                                   environment());
    if (started != 0)
        return QStringLiteral("pulseaudio could not be started");
    const bool up = waitUntil(
        [&] { return runQuietly(QStringLiteral("pactl"), {QStringLiteral("info")}, environment()) == 0; }, 10000);
    if (!up)
        return QStringLiteral("pulseaudio did not answer");
    runQuietly(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("nul")}, environment());
    // The program under test finds this server through the runtime folder.
    qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    return {};
}

PrivatePulse::~PrivatePulse()
{
    for (QProcess *p : {&m_recorder, &m_silence}) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
    if (m_failure.isEmpty())
        runQuietly(QStringLiteral("pactl"), {QStringLiteral("exit")}, environment());
}

pid_t PrivatePulse::pid() const
{
    QFile file(m_dir.filePath(QStringLiteral("pulse/pid")));
    return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toLong()) : 0;
}

void PrivatePulse::kill()
{
    const pid_t server = pid();
    if (server <= 0 || ::kill(server, SIGKILL) != 0)
        return;
    // Gone once its process has ended (or waits only to be reaped).
    waitUntil(
        [&] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(server));
            return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
        },
        5000);
}

QString PrivatePulse::restart()
{
    m_failure = start();
    return m_failure;
}

void PrivatePulse::pause() { ::kill(pid(), SIGSTOP); }
void PrivatePulse::resume() { ::kill(pid(), SIGCONT); }

void PrivatePulse::startRecording()
{
    m_recorder.setProcessEnvironment(environment());
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QStringLiteral("nul.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"), QStringLiteral("--rate=8000"),
                      QStringLiteral("--latency-msec=20")});
    m_recorder.waitForStarted(5000);
    // A device keeps time whether anything plays or not, but a null sink
    // with nothing playing gives its monitor nothing: a stream of silence
    // keeps it going, so that the recording's time is the real time.
    m_silence.setProcessEnvironment(environment());
    m_silence.setStandardInputFile(QStringLiteral("/dev/zero"));
    m_silence.start(QStringLiteral("pacat"),
                    {QStringLiteral("--playback"), QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--channels=1"), QStringLiteral("--rate=8000")});
    m_silence.waitForStarted(5000);
    m_recorder.waitForReadyRead(5000); // recording from here on
}

QByteArray PrivatePulse::stopRecording()
{
    // The monitor reaches the recorder with a delay of up to two seconds:
    // wait it out, or the end of what was played is lost.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    m_recorder.terminate();
    m_recorder.waitForFinished(3000);
    m_silence.kill();
    m_silence.waitForFinished(3000);
    return m_recorder.readAllStandardOutput();
}
