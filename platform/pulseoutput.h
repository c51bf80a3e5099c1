// Sounds to the desktop's PulseAudio server (or PipeWire, which serves the
// same protocol) through its own client library. The library's thread does
// all the talking and nothing here waits on the server: a server that hangs
// or is gone only means that play() says no. The stream stays corked while
// nothing plays, so that a quiet program costs nothing and the server may
// let the device sleep; a new sound is written whole (a long one in large
// pieces) and the stream started at once. When the server goes away, or
// does not answer, the connection is made afresh with a growing pause
// between tries, for as long as the program runs.
#pragma once

#include "soundoutput.h"

#include <pulse/pulseaudio.h>

class PulseOutput final : public SoundOutput {
public:
    PulseOutput();
    ~PulseOutput() override;

    std::optional<SoundFormat> format() override;
    bool play(const QByteArray &samples) override;

private:
    enum class Link { Down, Connecting, Ready };
    // Everything below runs on the library's thread or under its lock.
    void connect();
    void disconnect();
    void failed();
    void retry();
    void gaveUp();
    void contextChanged();
    void openStream();
    void streamChanged();
    void start();
    bool writeSilence();
    void writeMore(size_t wanted);
    void checkPlayed();
    void timeQuestionsFromNow();
    void played();
    // Calls Method on the library's thread once, fromNow microseconds on.
    template <void (PulseOutput::*Method)()> void schedule(pa_time_event *&event, pa_usec_t fromNow);
    void cancel(pa_time_event *&event);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_mainloop_api *m_api = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    Link m_link = Link::Down;
    pa_usec_t m_tryStarted = 0; // when the current connection was asked for
    pa_usec_t m_pause = 0;      // before the next try
    pa_time_event *m_retry = nullptr;
    pa_time_event *m_giveUp = nullptr;
    pa_time_event *m_check = nullptr;

    QByteArray m_sound;              // the sound playing or about to
    qsizetype m_written = 0;         // how much of it the stream has
    bool m_playing = false;          // the stream is not corked
    quint64 m_soundNumber = 0;       // counts the sounds started
    pa_usec_t m_asked = 0;           // when a sound waiting for the stream was asked for
    quint64 m_checking = 0;          // the sound whose end the next check is for
    quint64 m_askedFor = 0;          // the sound the last question to the server was about
    int m_checks = 0;                // questions to the server not yet answered
    pa_usec_t m_firstUnanswered = 0; // when the oldest of them was asked
};
