#include "windowregistry.h"

#include "placement.h"

#include <QEvent>
#include <QLayout>

WindowRegistry::~WindowRegistry()
{
    // Windows that were never closed (hidden ones, or all of them after the
    // launcher's Exit) go with the registry, without their closing steps.
    for (Entry &e : m_windows)
        delete e.instance.data();
    for (const QPointer<QWidget> &w : m_closing)
        delete w.data();
}

bool WindowRegistry::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Close || type == QEvent::Show)
        for (Entry &e : m_windows)
            if (e.instance == watched)
                e.closing = type == QEvent::Close;
    return false;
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
    // While its closing steps run a window is still shown and still itself;
    // once they are done it is hidden and waits for deletion.
    if (e.instance && e.closing && e.instance->isHidden()) {
        std::erase_if(m_closing, [](const QPointer<QWidget> &w) { return w.isNull(); });
        m_closing.emplace_back(e.instance);
        e.instance = nullptr;
    }
    if (e.instance)
        return e.instance;
    QWidget *w = e.create();
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->installEventFilter(this);
    e.instance = w;
    ++e.made;
    e.shownBefore = false;
    e.closing = false;
    if (m_created)
        m_created(id, w);
    // Known before the load step runs, so a load step that touches its own
    // window finds this instance rather than making a second one.
    e.load(w);
    return w;
}

bool WindowRegistry::exists(WindowId id) const
{
    const Entry &e = m_windows[index(id)];
    return e.instance && !(e.closing && e.instance->isHidden());
}

QWidget *WindowRegistry::existing(WindowId id) const
{
    return exists(id) ? m_windows[index(id)].instance.data() : nullptr;
}

bool WindowRegistry::madeBefore(WindowId id) const { return m_windows[index(id)].made > (exists(id) ? 1 : 0); }

void WindowRegistry::show(WindowId id)
{
    QWidget *w = touch(id);
    Entry &e = m_windows[index(id)];
    if (!e.shownBefore) {
        e.shownBefore = true;
        // A window sized by its layout learns its size only when the
        // layout runs: placed before that, it would be centred as if it
        // were 640 x 480.
        w->ensurePolished();
        if (QLayout *layout = w->layout())
            layout->activate();
        CentreOnScreen(w);
        w->show();
        CentreWhenFramed(w);
    }
    w->show();
    w->raise();
    w->activateWindow();
}
