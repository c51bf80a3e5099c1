// The sounds the player has decoded, each kept in the device's format, so
// that a sound is read and converted once however often it plays. A file
// that changed since (its size or its time) is read again, so that a sound
// replaced or removed while the program runs is heard as it now is.
#pragma once

#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

class DecodedSounds {
public:
    // The sound at path as interleaved 16-bit samples at rate and channels
    // (one or two); nothing when the file cannot be played.
    std::optional<QByteArray> samples(const QString &path, int rate, int channels);
    // How many times a file was read and decoded.
    int reads() const { return m_reads; }

private:
    struct Kept {
        qint64 size = 0;
        QDateTime modified;
        int rate = 0;
        int channels = 0;
        std::optional<QByteArray> samples;
        quint64 used = 0;
    };
    void makeRoom(const QString &keep);

    QHash<QString, Kept> m_kept;
    quint64 m_uses = 0;
    int m_reads = 0;
};
