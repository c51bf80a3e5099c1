#include "SoundFunctions.h"

#include "context.h"

namespace SoundFunctions {

namespace {
// The path is formed anew on every call, so a file put back or removed
// while the program runs is noticed on its next play.
void play(AppContext &ctx, const char *file)
{
    ctx.platform.sound.play(ctx.platform.folder.file(QStringLiteral("\\sounds\\") + QLatin1String(file)));
}
} // namespace

void PlayWarning(AppContext &ctx) { play(ctx, "warning.wav"); }
void PlayBuzzerHeavy(AppContext &ctx) { play(ctx, "buzzerheavy.wav"); }
void PlayAlarm(AppContext &ctx) { play(ctx, "Alarm.wav"); }
void PlayBeep(AppContext &ctx) { play(ctx, "Beep.wav"); }
void PlayBlip(AppContext &ctx) { play(ctx, "Blip.wav"); }
void PlayDrop(AppContext &ctx) { play(ctx, "Drop.wav"); }
void PlayTicToc(AppContext &ctx) { play(ctx, "TicToc.wav"); }
void PlayClick(AppContext &ctx) { play(ctx, "Click.wav"); }

} // namespace SoundFunctions
