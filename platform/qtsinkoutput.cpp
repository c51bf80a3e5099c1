#include "qtsinkoutput.h"

#include <cstring>
#include <limits>
#include <QAudioDevice>
#include <QAudioSink>

namespace {
constexpr int kFirstPauseMs = 250, kLongestPauseMs = 3000;
// After a sound's end, before the stream is suspended: time for what the
// device still holds to be heard.
constexpr int kRestAfterMs = 500;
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

QtSinkOutput::QtSinkOutput()
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (!open())
            failed();
    });
    m_rest.setSingleShot(true);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        if (m_sink && m_feed->playing())
            m_rest.start(kRestAfterMs);
        else if (m_sink)
            m_sink->suspend();
    });
    // Another default device (one plugged in, or the one in use gone): the
    // stream moves to it.
    connect(&m_devices, &QMediaDevices::audioOutputsChanged, this, [this] {
        if (m_sink && QMediaDevices::defaultAudioOutput().id() != m_device) {
            close();
            open();
        }
    });
    open(); // at once, so that the first sound is not held up by it
}

QtSinkOutput::~QtSinkOutput() { close(); }

std::optional<SoundFormat> QtSinkOutput::format()
{
    if (!m_sink && !m_retry.isActive() && !open())
        failed();
    if (!m_sink)
        return std::nullopt;
    return SoundFormat{m_format.sampleRate(), m_format.channelCount()};
}

bool QtSinkOutput::play(const QByteArray &samples)
{
    if (!m_sink)
        return false;
    m_feed->setSound(samples);
    if (m_sink->state() == QAudio::SuspendedState)
        m_sink->resume();
    const qint64 frames = samples.size() / m_format.bytesPerFrame();
    m_rest.start(int(frames * 1000 / m_format.sampleRate()) + kRestAfterMs);
    return true;
}

bool QtSinkOutput::open()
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
    if (m_sink->state() == QAudio::StoppedState) {
        close();
        return false;
    }
    // A stream the server dropped is never trusted again: it reports
    // nothing wrong while nothing is heard.
    connect(m_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError)
            QMetaObject::invokeMethod(
                this, [this] { failed(); }, Qt::QueuedConnection);
    });
    m_device = device.id();
    m_pauseMs = 0;
    m_sink->suspend(); // until the first sound
    return true;
}

void QtSinkOutput::close()
{
    m_rest.stop();
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
    }
    m_sink.reset();
    m_feed.reset();
}

void QtSinkOutput::failed()
{
    close();
    m_pauseMs = m_pauseMs ? std::min(2 * m_pauseMs, kLongestPauseMs) : kFirstPauseMs;
    m_retry.start(m_pauseMs);
}
