// One Quillbox at a time: the copy that runs carries out the command line
// of a later start (which then ends) as if it had been its own, and comes
// to the front.
#pragma once

#include <QStringList>

struct AppContext;
class SingleInstance;

// The command line is read as the program reads its own; one it cannot use
// was already refused by the later start itself, and is passed over here.
void ApplyLaterStart(AppContext &ctx, const QStringList &arguments);

// Carries out every later start that instance receives.
void ListenForLaterStarts(AppContext &ctx, SingleInstance &instance);
