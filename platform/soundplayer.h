// The Qt sound player. One audio stream stays open while sounds play and is
// fed the current sound, then silence: a sound started on a stream that is
// already running is heard at once and whole, however short, and the next
// sound simply takes its place in the feed. The stream closes after a
// minute of quiet, so that an idle program leaves the sound device alone.
#pragma once

#include "seams.h"

#include <functional>
#include <memory>
#include <QAudioFormat>
#include <QTimer>

class QAudioSink;
class SoundFeed;
struct Pcm16;

class QtSoundPlayer final : public SoundPlayer {
public:
    // onAlert lets a test hear of every alert as it starts.
    explicit QtSoundPlayer(std::function<void()> onAlert = {});
    ~QtSoundPlayer() override;
    // A file that cannot be played (missing, not a wave file, too large)
    // gives the program's alert tone, since desktops differ in whether they
    // have an alert sound at all.
    void play(const QString &path) override;

private:
    void start(const Pcm16 &pcm);
    bool openStream();
    void closeStream();

    std::function<void()> m_onAlert;
    std::unique_ptr<SoundFeed> m_feed;
    std::unique_ptr<QAudioSink> m_sink;
    QAudioFormat m_format;
    QTimer m_quiet; // closes the stream once nothing has played for a while
};
