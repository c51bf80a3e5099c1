/*
 * Adds a separator and then one checkable command for each of three grade options to a menu. Each
 * command starts checked or not from the option's current value. Toggling a command writes the new
 * value into the shared grader state, saves the options file and then calls the caller's callback,
 * in that order.
 */
#include "gradeoptionsmenu.h"

#include "context.h"
#include "gradeoptionsfile.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void AddGradeOptions(AppContext &ctx, QMenu *menu, std::function<void()> changed)
{
    struct Option {
        const char *name;
        const char *caption;
        // A pointer to a bool member, so one loop can read and write whichever field of
        // GradeOptions the entry names.
        bool GradeOptions::*flag;
    };
    static const Option options[] = {
        {"mnuHalfPoints", QT_TRANSLATE_NOOP("GradeOptions", "Half Points"), &GradeOptions::halfPoints},
        {"mnuDecimals", QT_TRANSLATE_NOOP("GradeOptions", "Grades with Decimals"), &GradeOptions::decimals},
        {"mnuZeroRow", QT_TRANSLATE_NOOP("GradeOptions", "Row for 0 Wrong"), &GradeOptions::zeroRow},
    };
    menu->addSeparator();
    for (const Option &o : options) {
        QAction *action = menu->addAction(QCoreApplication::translate("GradeOptions", o.caption));
        action->setObjectName(QLatin1String(o.name));
        action->setCheckable(true);
        action->setChecked(ctx.grader.options.*o.flag);
        // ctx is captured by reference, so it must outlive the menu; the connection ends when the
        // menu is destroyed.
        QObject::connect(action, &QAction::toggled, menu, [&ctx, flag = o.flag, changed](bool on) {
            ctx.grader.options.*flag = on;
            GradeOptionsFile::Save(ctx);
            changed();
        });
    }
}
