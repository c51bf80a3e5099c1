// Wave files as the sound player hands them to the audio device: the RIFF
// wave format decoded to 16-bit signed samples, and the alert tone that
// plays when a sound file cannot be played.
#pragma once

#include <optional>
#include <QByteArray>

struct Pcm16 {
    int rate = 0;
    int channels = 0;
    QByteArray samples; // interleaved signed 16-bit samples, native byte order

    qint64 frames() const { return channels ? samples.size() / (2 * channels) : 0; }
    double seconds() const { return rate ? double(frames()) / rate : 0; }
};

// Larger than any sound effect by far; a bigger file is not one of ours.
inline constexpr qint64 kLargestWaveFile = 32 * 1024 * 1024;

// Longer than any buzzer needs by far. A longer sound plays its first
// minute: a valid file of a low rate would otherwise take hundreds of
// megabytes once converted to the device's rate.
inline constexpr int kLongestSoundSeconds = 60;

// Uncompressed PCM (8, 16, 24 or 32 bits) or 32-bit float, one or two
// channels, up to kLongestSoundSeconds. Nothing for anything else, or a
// file cut short.
std::optional<Pcm16> DecodeWave(const QByteArray &file);

// Two short falling tones, loud enough to be noticed over a classroom and
// short enough not to be mistaken for a buzzer.
Pcm16 AlertTone();

// The same sound at another sample rate and channel count (one or two),
// by linear interpolation: plenty for sound effects. At most
// kLongestSoundSeconds of it.
Pcm16 Converted(const Pcm16 &pcm, int rate, int channels);
