#include "soundplayer.h"

#include "wavedata.h"

#include <cstring>
#include <limits>
#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMediaDevices>

namespace {
constexpr int kCloseAfterQuietMs = 60'000;

std::optional<QByteArray> readSoundFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestWaveFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
} // namespace

// What the stream pulls: the current sound from where it has got to, and
// silence after it. A new sound starts on a whole frame, so that its
// channels never swap places.
class SoundFeed final : public QIODevice {
public:
    explicit SoundFeed(int frameBytes) : m_frameBytes(frameBytes) { open(QIODevice::ReadOnly); }

    void setSound(QByteArray bytes)
    {
        m_sound = std::move(bytes);
        m_position = 0;
        m_started = false;
    }
    bool playing() const { return m_position < m_sound.size(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 filled = 0;
        if (!m_started && playing()) {
            // Silence up to the next frame boundary first.
            const qint64 pad = std::min<qint64>(maxSize, (m_frameBytes - m_delivered % m_frameBytes) % m_frameBytes);
            std::memset(data, 0, size_t(pad));
            filled = pad;
            m_started = (m_delivered + pad) % m_frameBytes == 0;
        }
        if (m_started && playing()) {
            const qint64 n = std::min(maxSize - filled, m_sound.size() - m_position);
            std::memcpy(data + filled, m_sound.constData() + m_position, size_t(n));
            m_position += n;
            filled += n;
        }
        std::memset(data + filled, 0, size_t(maxSize - filled));
        m_delivered += maxSize;
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const int m_frameBytes;
    QByteArray m_sound;
    qint64 m_position = 0;
    qint64 m_delivered = 0;
    bool m_started = false;
};

QtSoundPlayer::QtSoundPlayer(std::function<void()> onAlert) : m_onAlert(std::move(onAlert))
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kCloseAfterQuietMs);
    QObject::connect(&m_quiet, &QTimer::timeout, &m_quiet, [this] {
        if (m_feed && m_feed->playing())
            m_quiet.start();
        else
            closeStream();
    });
    // A stream takes a moment to start on some sound servers: open it as
    // soon as the program runs, so that the first click is not lost.
    QTimer::singleShot(0, &m_quiet, [this] {
        if (!m_sink && openStream())
            m_quiet.start();
    });
}

QtSoundPlayer::~QtSoundPlayer() { closeStream(); }

void QtSoundPlayer::play(const QString &path)
{
    const auto file = readSoundFile(path);
    if (const auto pcm = file ? DecodeWave(*file) : std::nullopt) {
        start(*pcm);
        return;
    }
    if (m_onAlert)
        m_onAlert();
    start(AlertTone());
}

void QtSoundPlayer::start(const Pcm16 &pcm)
{
    // A stream the server dropped is opened afresh.
    if (m_sink && m_sink->state() == QAudio::StoppedState)
        closeStream();
    if (!m_sink && !openStream()) {
        QApplication::beep(); // no sound device: the last resort there is
        return;
    }
    // One sound at a time: the newest takes the place of the one playing.
    m_feed->setSound(Converted(pcm, m_format.sampleRate(), m_format.channelCount()).samples);
    m_quiet.start();
}

bool QtSoundPlayer::openStream()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    // The device's own rate and at most two channels, so that the server
    // has nothing to convert.
    QAudioFormat format = device.preferredFormat();
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(std::clamp(format.channelCount(), 1, 2));
    if (format.sampleRate() <= 0 || !device.isFormatSupported(format)) {
        format.setSampleRate(44100);
        format.setChannelCount(2);
    }
    m_format = format;
    m_feed = std::make_unique<SoundFeed>(format.bytesPerFrame());
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->start(m_feed.get());
    return true;
}

void QtSoundPlayer::closeStream()
{
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_feed.reset();
}
