#include "laterstarts.h"

#include "commandline.h"
#include "context.h"
#include "singleinstance.h"

void ApplyLaterStart(AppContext &ctx, const QStringList &arguments)
{
    const CommandLine commandLine = ReadCommandLine(arguments);
    if (!commandLine.start)
        return;
    const StartRequest &r = commandLine.request;
    // A start without a tool to open brings the launcher to the front (and
    // back, if it was closed); a tool asked for comes to the front itself.
    if (!r.grader && !r.timer && !r.classFile)
        ctx.windows.show(WindowId::Menu);
    ApplyStartRequest(ctx, r);
}

void ListenForLaterStarts(AppContext &ctx, SingleInstance &instance)
{
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &ctx.windows,
                     [&ctx](const QStringList &arguments) { ApplyLaterStart(ctx, arguments); });
}
