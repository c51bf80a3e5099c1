// The Qt sound player. The window thread only asks for a sound: the file is
// read, decoded and converted to the device's format on the player's own
// thread (once, then kept), and handed to one stream to the desktop's sound
// server (soundoutput.h), which rests while nothing plays. A sound asked
// for while no device can be opened is the desktop's beep; the stream is
// opened again as soon as the server is back.
#pragma once

#include "seams.h"

#include <functional>
#include <memory>
#include <QObject>

class QThread;
class SoundWorker;
struct PlayerLink;

class QtSoundPlayer final : public SoundPlayer {
public:
    // onAlert lets a test hear of every alert as it starts, onBeep of every
    // beep in place of a sound.
    explicit QtSoundPlayer(std::function<void()> onAlert = {}, std::function<void()> onBeep = {});
    ~QtSoundPlayer() override;
    // A file that cannot be played (missing, not a wave file, too large)
    // gives the program's alert tone, since desktops differ in whether they
    // have an alert sound at all.
    void play(const QString &path) override;

private:
    std::function<void()> m_onAlert;
    std::function<void()> m_onBeep;
    QObject m_here; // where news from the player's thread arrives
    std::shared_ptr<PlayerLink> m_link;
    QThread *m_thread;
    SoundWorker *m_worker;
};
