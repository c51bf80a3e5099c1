#include "programend.h"

#include "context.h"
#include "endsignals.h"
#include "frmClass.h"

#include <QGuiApplication>
#include <QSessionManager>

void SaveWhenQuillboxEnds(AppContext &ctx)
{
    // The registry lives as long as the context: what hangs on it goes
    // with it.
    QObject *owner = &ctx.windows;
    // Once nobody may be at the screen (the session ends, the system stops
    // the program), no box may hold the end up: failures go to standard
    // error from then on.
    auto unattended = std::make_shared<bool>(false);
    const auto saveUnattended = [&ctx, unattended] {
        *unattended = true;
        SaveChangedSettingsFiles(ctx, WhileSaving::Ending, TellBy::StandardError);
    };

    QObject::connect(qApp, &QCoreApplication::aboutToQuit, owner, [&ctx, unattended] {
        SaveChangedSettingsFiles(ctx, WhileSaving::Ending, *unattended ? TellBy::StandardError : TellBy::Box);
    });
    // A session manager that lets the program ask lets the teacher keep a
    // class with changes not yet saved, and the session then stays.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, owner,
                     [&ctx, saveUnattended](QSessionManager &manager) {
                         if (manager.allowsInteraction()) {
                             const bool mayEnd = ClassMayEnd(ctx);
                             manager.release();
                             if (!mayEnd) {
                                 manager.cancel();
                                 return;
                             }
                         }
                         saveUnattended();
                     });
    auto *endSignals = new EndSignals(owner);
    QObject::connect(endSignals, &EndSignals::received, owner, [saveUnattended](int signalNumber) {
        saveUnattended();
        QCoreApplication::exit(128 + signalNumber);
    });
}
