#include "SoundFunctions.h"

#include "context.h"

namespace SoundFunctions {

namespace {
// Each sound's file in the "sounds" folder, in the order of TimerSound.
constexpr std::array<const char *, 8> kFiles{"warning.wav", "buzzerheavy.wav", "Alarm.wav",  "Beep.wav",
                                             "Blip.wav",    "Drop.wav",        "TicToc.wav", "Click.wav"};
} // namespace

// The path is formed anew on every call, so a file put back or removed
// while the program runs is noticed on its next play.
void Play(AppContext &ctx, TimerSound sound)
{
    ctx.platform.sound.play(
        ctx.platform.folder.file(QStringLiteral("\\sounds\\") + QLatin1String(kFiles[size_t(sound)])));
}

} // namespace SoundFunctions
