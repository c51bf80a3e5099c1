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

void PlayWarning(AppContext &ctx) { Play(ctx, TimerSound::Warning); }
void PlayBuzzerHeavy(AppContext &ctx) { Play(ctx, TimerSound::BuzzerHeavy); }
void PlayAlarm(AppContext &ctx) { Play(ctx, TimerSound::Alarm); }
void PlayBeep(AppContext &ctx) { Play(ctx, TimerSound::Beep); }
void PlayBlip(AppContext &ctx) { Play(ctx, TimerSound::Blip); }
void PlayDrop(AppContext &ctx) { Play(ctx, TimerSound::Drop); }
void PlayTicToc(AppContext &ctx) { Play(ctx, TimerSound::TicToc); }
void PlayClick(AppContext &ctx) { Play(ctx, TimerSound::Click); }

} // namespace SoundFunctions
