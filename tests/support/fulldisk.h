// A full disk, made real: a small tmpfs of the test's own, mounted on an
// empty folder and filled to its last byte on request, so that a write
// meets the system's own "No space left on device". Mounting needs root
// (CI runs as root); without it mounted() is false and the test skips.
#pragma once

#include <cerrno>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/mount.h>
#include <unistd.h>

class FullDisk {
public:
    explicit FullDisk(QString folder) : m_path(std::move(folder))
    {
        QDir().mkpath(m_path);
        m_mounted = ::geteuid() == 0
            && ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &path() const { return m_path; }

    // Takes every byte that is left.
    void fill() const
    {
        QFile filler(m_path + QStringLiteral("/.filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) { }
        while (filler.write(block.left(1)) == 1) { }
    }

private:
    QString m_path;
    bool m_mounted = false;
};
