// Sounds through Qt's audio sink, where the program has no PulseAudio
// client of its own (on Windows). It lives on the sound player's thread, so
// that Qt's device look-up and stream opening, which may wait on the sound
// server, never hold up the window. The stream is fed the current sound,
// then silence, and suspended once the sound is over. A stream that stops
// with an error, or whose device goes away, is dropped and opened afresh,
// after a pause that grows to a few seconds while it keeps failing.
#pragma once

#include "soundoutput.h"

#include <QAudioFormat>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

class QAudioSink;
class SoundFeed;

class QtSinkOutput final : public QObject, public SoundOutput {
public:
    QtSinkOutput();
    ~QtSinkOutput() override;

    std::optional<SoundFormat> format() override;
    bool play(const QByteArray &samples) override;

private:
    bool open();
    void close();
    void failed();

    std::unique_ptr<SoundFeed> m_feed;
    std::unique_ptr<QAudioSink> m_sink;
    QAudioFormat m_format;
    QByteArray m_device;
    QMediaDevices m_devices;
    QTimer m_retry;
    int m_pauseMs = 0;
    QTimer m_rest; // suspends the stream once the sound is over
};
