// The timer window's side of projector mode: the full-screen view made on
// first use, its keys wired to the timer's own commands, and the way in
// and out, leaving the window exactly as it was.
#include "colors.h"
#include "projectorview.h"
#include "TeachingTimer.h"

#include <QScreen>

void TeachingTimer::EnterProjectorMode()
{
    if (!m_projector) {
        m_projector = new ProjectorView(this);
        connect(m_projector, &ProjectorView::leaveRequested, this, [this] { LeaveProjectorMode(); });
        connect(m_projector, &ProjectorView::startOrStopRequested, this, [this] { StartOrStop(); });
        connect(m_projector, &ProjectorView::minuteRequested, this, [this](int minutes) {
            if (minutes > 0)
                m_countdown.AddMinuteCommand();
            else
                m_countdown.TakeMinuteCommand();
        });
    }
    m_projector->setFrameColor(ToQColor(BackgroundOf(this)));
    showTime(m_countdown.MinutesText(), m_countdown.SecondsText());
    if (const QScreen *on = screen())
        m_projector->setGeometry(on->geometry());
    m_projector->showFullScreen();
    m_projector->raise();
    m_projector->activateWindow();
    m_projector->setFocus();
}

void TeachingTimer::LeaveProjectorMode()
{
    if (!m_projector || !m_projector->isVisible())
        return;
    m_projector->hide();
    if (isVisible())
        activateWindow();
}
