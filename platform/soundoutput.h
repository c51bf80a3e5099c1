// Where the sound player's decoded sounds go: one stream to the desktop's
// sound server. Used only on the sound player's own thread; nothing in it
// waits on the server for longer than a moment, so a server that hangs
// never holds up the next sound's beep.
#pragma once

#include <memory>
#include <optional>
#include <QByteArray>

struct SoundFormat {
    int rate = 0;
    int channels = 0; // one or two; samples are interleaved, signed 16-bit, native byte order
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // The format sounds are played in; nothing while no device can be
    // opened.
    virtual std::optional<SoundFormat> format() = 0;
    // Plays samples in that format from their start, at once, in place of
    // whatever plays. False when no device takes them: nothing will be
    // heard.
    virtual bool play(const QByteArray &samples) = 0;
};

// The desktop's own: PulseAudio's client library (which PipeWire serves as
// well) where the program was built with it, Qt's audio sink elsewhere.
std::unique_ptr<SoundOutput> DesktopSoundOutput();
