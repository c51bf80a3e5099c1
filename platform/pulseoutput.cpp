#include "pulseoutput.h"

#include <algorithm>

namespace {

constexpr pa_usec_t kMs = 1000;
constexpr pa_sample_spec kSpec{PA_SAMPLE_S16NE, 48000, 2};
// How much of a sound the server plays before it asks for more: a sound is
// written whole (a long one in large pieces), so that asking more often
// would only wake the program for nothing.
constexpr pa_usec_t kAskEvery = 500 * kMs;
// What waits in the device: short, so that a sound starts at once, and
// long enough not to stutter on a busy machine.
constexpr pa_usec_t kInDevice = 25 * kMs;
// Silence before and after every sound. A stream that starts or stops
// makes the server rewrite what the device was about to play: what it had
// already handed on (its recording of the device, say) loses that much of
// the sound's start, and corking drops what the device had not played.
// Both lose silence instead. The silence before a sound is also what the
// server waits for before it starts the stream.
constexpr pa_usec_t kSilence = 40 * kMs;
// A long sound is written in pieces of this size (about 5 s).
constexpr size_t kPiece = 1024 * 1024;
// A connection or a question to the server that takes longer is given up.
constexpr pa_usec_t kGiveUp = 3000 * kMs;
// Between tries: growing from the first to the longest pause.
constexpr pa_usec_t kFirstPause = 250 * kMs, kLongestPause = 3000 * kMs;
// A sound asked for while the program's first stream opens waits for it
// this long; later, while the server is away, it is the beep at once.
constexpr pa_usec_t kWaitForStream = 1000 * kMs;
// A server that has left a question unanswered this long hangs: a sound
// asked for now is the beep, not written to a stream nobody plays. (A
// server that works answers within milliseconds.)
constexpr pa_usec_t kNoAnswer = 1000 * kMs;

void forget(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

PulseOutput::PulseOutput()
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    m_api = pa_threaded_mainloop_get_api(m_loop);
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        return;
    }
    pa_threaded_mainloop_lock(m_loop);
    connect();
    pa_threaded_mainloop_unlock(m_loop);
}

PulseOutput::~PulseOutput()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    cancel(m_retry);
    cancel(m_giveUp);
    cancel(m_check);
    disconnect();
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

std::optional<SoundFormat> PulseOutput::format()
{
    if (!m_loop)
        return std::nullopt;
    return SoundFormat{int(kSpec.rate), int(kSpec.channels)};
}

bool PulseOutput::play(const QByteArray &samples)
{
    if (!m_loop)
        return false;
    pa_threaded_mainloop_lock(m_loop);
    m_sound = samples;
    m_written = 0;
    ++m_soundNumber;
    const pa_usec_t now = pa_rtclock_now();
    if (m_link == Link::Ready && m_checks > 0 && now - m_firstUnanswered > kNoAnswer)
        failed(); // a countdown's ticks would otherwise keep a hung stream seeming alive
    bool taken = true;
    if (m_link == Link::Ready) {
        start();
        taken = m_link == Link::Ready; // not if the server has just gone
    } else if (m_link == Link::Connecting && m_pause == 0 && now - m_tryStarted < kWaitForStream) {
        m_asked = now; // started as soon as the stream is open
    } else {
        m_sound.clear();
        taken = false;
    }
    pa_threaded_mainloop_unlock(m_loop);
    return taken;
}

template <void (PulseOutput::*Method)()> void PulseOutput::schedule(pa_time_event *&event, pa_usec_t fromNow)
{
    timeval when{};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, fromNow);
    if (event)
        m_api->time_restart(event, &when);
    else
        event = m_api->time_new(
            m_api, &when,
            [](pa_mainloop_api *, pa_time_event *, const timeval *, void *self) {
                (static_cast<PulseOutput *>(self)->*Method)();
            },
            this);
}

void PulseOutput::cancel(pa_time_event *&event)
{
    if (event)
        m_api->time_free(event);
    event = nullptr;
}

void PulseOutput::connect()
{
    m_link = Link::Connecting;
    m_tryStarted = pa_rtclock_now();
    pa_proplist *about = pa_proplist_new();
    pa_proplist_sets(about, PA_PROP_APPLICATION_NAME, "Quillbox");
    pa_proplist_sets(about, PA_PROP_APPLICATION_ID, "org.quillbox.Quillbox");
    pa_proplist_sets(about, PA_PROP_APPLICATION_ICON_NAME, "org.quillbox.Quillbox");
    m_context = pa_context_new_with_proplist(m_api, "Quillbox", about);
    pa_proplist_free(about);
    if (!m_context)
        return failed();
    pa_context_set_state_callback(
        m_context, [](pa_context *, void *self) { static_cast<PulseOutput *>(self)->contextChanged(); }, this);
    schedule<&PulseOutput::gaveUp>(m_giveUp, kGiveUp);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        failed();
}

void PulseOutput::disconnect()
{
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
            pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        if (PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
            pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_checks = 0;
}

// The server went away, refused, or did not answer in time: what it had is
// lost, and the connection is made afresh after a pause. The old one is
// dropped then, outside the library's callbacks about it.
void PulseOutput::failed()
{
    if (m_link == Link::Down)
        return;
    m_link = Link::Down;
    m_sound.clear();
    cancel(m_giveUp);
    cancel(m_check);
    m_pause = m_pause ? std::min(2 * m_pause, kLongestPause) : kFirstPause;
    schedule<&PulseOutput::retry>(m_retry, m_pause);
}

void PulseOutput::retry()
{
    disconnect();
    connect();
}

void PulseOutput::gaveUp()
{
    if (m_link == Link::Connecting || (m_link == Link::Ready && m_checks > 0))
        failed();
}

void PulseOutput::contextChanged()
{
    switch (pa_context_get_state(m_context)) {
    case PA_CONTEXT_READY: openStream(); break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: failed(); break;
    default: break;
    }
}

void PulseOutput::openStream()
{
    m_playing = false;
    m_stream = pa_stream_new(m_context, "Sound effects", &kSpec, nullptr);
    if (!m_stream)
        return failed();
    pa_stream_set_state_callback(
        m_stream, [](pa_stream *, void *self) { static_cast<PulseOutput *>(self)->streamChanged(); }, this);
    pa_stream_set_write_callback(
        m_stream, [](pa_stream *, size_t bytes, void *self) { static_cast<PulseOutput *>(self)->writeMore(bytes); },
        this);
    pa_buffer_attr buffer{};
    // The server splits what it keeps into what waits in the device, twice
    // what it plays between asking, and as much again.
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(pa_usec_to_bytes(2 * kAskEvery + 2 * kInDevice, &kSpec));
    buffer.prebuf = uint32_t(pa_usec_to_bytes(kSilence, &kSpec));
    buffer.minreq = uint32_t(pa_usec_to_bytes(kAskEvery, &kSpec));
    buffer.fragsize = uint32_t(-1);
    // Corked until the first sound: a stream that is not playing costs
    // nothing, here or in the server.
    const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        failed();
}

void PulseOutput::streamChanged()
{
    switch (pa_stream_get_state(m_stream)) {
    case PA_STREAM_READY:
        m_link = Link::Ready;
        m_pause = 0;
        cancel(m_giveUp);
        if (!m_sound.isEmpty() && m_written == 0) {
            if (pa_rtclock_now() - m_asked < kWaitForStream)
                start();
            else
                m_sound.clear();
        }
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED: failed(); break;
    default: break;
    }
}

// The current sound from its start, in place of what the stream still
// held, with silence before and after it.
void PulseOutput::start()
{
    if (m_playing)
        forget(pa_stream_flush(m_stream, nullptr, nullptr));
    if (!writeSilence())
        return failed();
    writeMore(0);
    if (!m_playing)
        forget(pa_stream_cork(m_stream, 0, nullptr, nullptr));
    m_playing = true;
}

bool PulseOutput::writeSilence()
{
    static const QByteArray silence(qsizetype(pa_usec_to_bytes(kSilence, &kSpec)), '\0');
    return pa_stream_write(m_stream, silence.constData(), size_t(silence.size()), nullptr, 0, PA_SEEK_RELATIVE) >= 0;
}

void PulseOutput::writeMore(size_t wanted)
{
    if (m_link != Link::Ready || m_written >= m_sound.size())
        return;
    const size_t bytes = std::min(size_t(m_sound.size() - m_written), std::max(wanted, kPiece));
    if (pa_stream_write(m_stream, m_sound.constData() + m_written, bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return failed();
    m_written += qsizetype(bytes);
    if (m_written == m_sound.size()) {
        if (!writeSilence())
            return failed();
        m_checking = m_soundNumber;
        schedule<&PulseOutput::checkPlayed>(m_check, pa_bytes_to_usec(bytes, &kSpec) + kSilence + 50 * kMs);
    }
}

// Whether the whole sound has been played, asked of the server, which
// knows how far it has read.
void PulseOutput::checkPlayed()
{
    if (m_link != Link::Ready || m_checking != m_soundNumber)
        return;
    pa_operation *asked = pa_stream_update_timing_info(
        m_stream,
        [](pa_stream *, int success, void *self) {
            auto *output = static_cast<PulseOutput *>(self);
            // Answers come in the order asked: the last one is about the
            // sound the last question was asked for. One that answers is
            // there: the questions left are timed from now.
            if (--output->m_checks > 0)
                output->timeQuestionsFromNow();
            else if (success)
                output->played();
        },
        this);
    if (!asked)
        return failed();
    pa_operation_unref(asked);
    m_askedFor = m_soundNumber;
    // The time to give up runs from the oldest question still unanswered:
    // a tick every second must not put it off for ever.
    if (m_checks++ == 0)
        timeQuestionsFromNow();
}

void PulseOutput::timeQuestionsFromNow()
{
    m_firstUnanswered = pa_rtclock_now();
    schedule<&PulseOutput::gaveUp>(m_giveUp, kGiveUp);
}

void PulseOutput::played()
{
    cancel(m_giveUp);
    if (m_askedFor != m_soundNumber || m_written < m_sound.size())
        return; // a newer sound started meanwhile
    const pa_timing_info *timing = pa_stream_get_timing_info(m_stream);
    if (!timing || timing->read_index_corrupt || timing->write_index_corrupt) {
        schedule<&PulseOutput::checkPlayed>(m_check, 100 * kMs);
        return;
    }
    if (timing->read_index < timing->write_index) {
        const auto left = size_t(timing->write_index - timing->read_index);
        schedule<&PulseOutput::checkPlayed>(m_check, pa_bytes_to_usec(left, &kSpec) + 10 * kMs);
        return;
    }
    // Nothing more to play: the stream rests until the next sound.
    forget(pa_stream_cork(m_stream, 1, nullptr, nullptr));
    m_playing = false;
    m_sound.clear();
}
