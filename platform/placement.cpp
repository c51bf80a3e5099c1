/*
 * Centres windows on a screen's available area, frame included, and limits sizes to fit that area.
 * CentreWhenFramed also attaches a one-shot event filter, owned by the window, that centres once
 * more when the desktop adds a frame.
 */
#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

const QScreen *orPrimary(const QScreen *screen) { return screen ? screen : QGuiApplication::primaryScreen(); }

// Room for a title bar and borders before the desktop has drawn them.
constexpr int kFrameAllowance = 48;

// Centres the window once more on the first move that comes with a frame.
class CentreOnceFramed final : public QObject {
public:
    static inline const QString kName = QStringLiteral("CentreOnceFramed");

    CentreOnceFramed(QWidget *window, const QScreen *screen) : QObject(window), m_screen(screen)
    {
        setObjectName(kName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        // Until the desktop frames the window, its frame size equals its own size, so a differing
        // size marks the first framed move.
        if (event->type() == QEvent::Move && window->frameGeometry().size() != window->size()) {
            // The filter is removed first, so the move that CentreOnScreen causes does not reach
            // it again.
            window->removeEventFilter(this);
            CentreOnScreen(window, m_screen);
            deleteLater();
        }
        return false;
    }

private:
    // Becomes null if the screen goes away, and CentreOnScreen then uses the primary screen.
    QPointer<const QScreen> m_screen;
};

} // namespace

void CentreOnScreen(QWidget *window, const QScreen *screen)
{
    if (const QScreen *s = orPrimary(screen)) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void CentreWhenFramed(QWidget *window, const QScreen *screen)
{
    CentreOnScreen(window, screen);
    // The object name lets a second call find the filter already present and not add another.
    if (!window->findChild<QObject *>(CentreOnceFramed::kName, Qt::FindDirectChildrenOnly))
        new CentreOnceFramed(window, screen); // owned by the window
}

QSize FitScreen(QSize wanted, const QScreen *screen)
{
    if (const QScreen *s = orPrimary(screen)) {
        // An available area of 1920×1040 gives room of 1872×992, so a wanted 2000×900 becomes
        // 1872×900.
        const QSize room = s->availableGeometry().size() - QSize(kFrameAllowance, kFrameAllowance);
        wanted = wanted.boundedTo(room);
    }
    return wanted;
}
