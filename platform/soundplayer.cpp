#include "soundplayer.h"

#include "decodedsounds.h"
#include "soundoutput.h"
#include "wavedata.h"

#include <atomic>
#include <QApplication>
#include <QMutex>
#include <QThread>

#ifdef QUILLBOX_PULSE
#include "pulseoutput.h"
#else
#include "qtsinkoutput.h"
#endif

namespace {
// How long the program's end waits for the player's thread. Only a sound
// server that hangs holds it up (Qt's audio sink waits on it); the thread
// is then left to the end of the process.
constexpr int kEndWaitMs = 1000;
} // namespace

std::unique_ptr<SoundOutput> DesktopSoundOutput()
{
#ifdef QUILLBOX_PULSE
    return std::make_unique<PulseOutput>();
#else
    return std::make_unique<QtSinkOutput>();
#endif
}

// What the window thread and the player's thread share: the number of the
// newest sound asked for, and the way back to the window thread, which is
// gone once the player is.
struct PlayerLink {
    std::atomic<quint64> asked{0};
    QMutex mutex;
    QObject *here = nullptr;

    template <class F> void tell(F &&f)
    {
        QMutexLocker lock(&mutex);
        if (here)
            QMetaObject::invokeMethod(here, std::forward<F>(f), Qt::QueuedConnection);
    }
};

// The player's thread: reads, decodes and keeps the sounds, and hands them
// to the stream.
class SoundWorker final : public QObject {
public:
    explicit SoundWorker(std::shared_ptr<PlayerLink> link) : m_link(std::move(link)) { }

    void open() { m_output = DesktopSoundOutput(); }

    void play(const QString &path, quint64 number, const std::function<void(bool alert, bool beep)> &told)
    {
        // A newer sound is on its way, which would cut this one off at once.
        if (number != m_link->asked)
            return;
        const std::optional<SoundFormat> format = m_output ? m_output->format() : std::nullopt;
        if (!format) {
            m_link->tell([told] { told(false, true); });
            return;
        }
        std::optional<QByteArray> samples = m_sounds.samples(path, format->rate, format->channels);
        const bool alert = !samples;
        if (alert)
            samples = alertTone(*format);
        const bool heard = number == m_link->asked && m_output->play(*samples);
        if (alert || !heard)
            m_link->tell([told, alert, heard] { told(alert, !heard); });
    }

private:
    const QByteArray &alertTone(SoundFormat format)
    {
        if (m_alertFormat.rate != format.rate || m_alertFormat.channels != format.channels) {
            m_alert = Converted(AlertTone(), format.rate, format.channels).samples;
            m_alertFormat = format;
        }
        return m_alert;
    }

    std::shared_ptr<PlayerLink> m_link;
    std::unique_ptr<SoundOutput> m_output;
    DecodedSounds m_sounds;
    QByteArray m_alert;
    SoundFormat m_alertFormat;
};

QtSoundPlayer::QtSoundPlayer(std::function<void()> onAlert, std::function<void()> onBeep)
    : m_onAlert(std::move(onAlert)), m_onBeep(std::move(onBeep)), m_link(std::make_shared<PlayerLink>()),
      m_thread(new QThread), m_worker(new SoundWorker(m_link))
{
    m_link->here = &m_here;
    m_thread->setObjectName(QStringLiteral("Quillbox sound"));
    m_worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
    // The stream is opened as soon as the program runs, so that the first
    // click is not held up by it.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->open(); }, Qt::QueuedConnection);
}

QtSoundPlayer::~QtSoundPlayer()
{
    {
        QMutexLocker lock(&m_link->mutex);
        m_link->here = nullptr;
    }
    m_thread->quit();
    if (m_thread->wait(kEndWaitMs))
        delete m_thread;
}

void QtSoundPlayer::play(const QString &path)
{
    const quint64 number = ++m_link->asked;
    const auto told = [this](bool alert, bool beep) {
        if (alert && m_onAlert)
            m_onAlert();
        if (beep) {
            QApplication::beep(); // no sound device: the last resort there is
            if (m_onBeep)
                m_onBeep();
        }
    };
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, path, number, told] { worker->play(path, number, told); }, Qt::QueuedConnection);
}
