/*
 * Reads wave files into samples in the format the player asks for and keeps them per path, so that
 * a sound is decoded again only when its file's size or time, or the asked rate or channels,
 * change. samples() checks the file and stamps the path's entry with a new use number. It then
 * returns the kept samples or reads the file again. After a read, makeRoom drops the entries used
 * longest ago, never the one just read, until the kept samples fit the byte budget.
 */
#include "decodedsounds.h"

#include "wavedata.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Room for every shipped sound many times over, and for one sound of the
// longest length besides.
constexpr qint64 kKeptBytes = 32 * 1024 * 1024;
} // namespace

std::optional<QByteArray> DecodedSounds::samples(const QString &path, int rate, int channels)
{
    const QFileInfo info(path);
    // A missing or oversized file also forgets what was kept, so a removed sound is not played
    // from memory.
    if (!info.isFile() || info.size() > kLargestWaveFile) {
        m_kept.remove(path);
        return std::nullopt;
    }
    Kept &kept = m_kept[path];
    kept.used = ++m_uses;
    if (kept.size == info.size() && kept.modified == info.lastModified() && kept.rate == rate
        && kept.channels == channels)
        return kept.samples;

    ++m_reads;
    // The use stamp survives the reset. The samples stay empty until decoding succeeds, so a file
    // that cannot be opened or decoded is answered with nothing from then on, without being read,
    // until it changes.
    kept = Kept{info.size(), info.lastModified(), rate, channels, std::nullopt, kept.used};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (const auto pcm = DecodeWave(file.readAll()))
            kept.samples = Converted(*pcm, rate, channels).samples;
    }
    // Copied before makeRoom alters the hash, so the entry's reference is not used afterwards.
    const std::optional<QByteArray> result = kept.samples;
    makeRoom(path);
    return result;
}

// Forgets the sounds used longest ago while the kept ones are too many.
void DecodedSounds::makeRoom(const QString &keep)
{
    const auto total = [this] {
        qint64 bytes = 0;
        for (const Kept &k : std::as_const(m_kept))
            bytes += k.samples ? k.samples->size() : 0;
        return bytes;
    };
    // With one entry left it stops, so a single sound larger than the budget is still kept. The
    // entry just read is never chosen.
    while (m_kept.size() > 1 && total() > kKeptBytes) {
        auto oldest = m_kept.end();
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
            if (it.key() != keep && (oldest == m_kept.end() || it->used < oldest->used))
                oldest = it;
        m_kept.erase(oldest);
    }
}
