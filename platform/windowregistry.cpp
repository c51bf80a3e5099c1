#include "windowregistry.h"

#include <QGuiApplication>
#include <QScreen>

WindowRegistry::~WindowRegistry()
{
    // Windows that were never closed (hidden ones, or all of them after the
    // launcher's Exit) go with the registry, without their closing steps.
    for (Entry &e : m_windows)
        delete e.instance.data();
}

void WindowRegistry::define(WindowId id, Create create, Load load)
{
    Entry &e = m_windows[index(id)];
    e.create = std::move(create);
    e.load = std::move(load);
}

QWidget *WindowRegistry::touch(WindowId id)
{
    Entry &e = m_windows[index(id)];
    if (e.instance)
        return e.instance;
    QWidget *w = e.create();
    w->setAttribute(Qt::WA_DeleteOnClose);
    e.instance = w;
    e.shownBefore = false;
    // Known before the load step runs, so a load step that touches its own
    // window finds this instance rather than making a second one.
    e.load(w);
    return w;
}

void WindowRegistry::show(WindowId id)
{
    QWidget *w = touch(id);
    Entry &e = m_windows[index(id)];
    if (!e.shownBefore) {
        e.shownBefore = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = w->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            w->move(frame.topLeft());
        }
    }
    w->show();
    w->raise();
    w->activateWindow();
}
