#include "projectorview.h"

#include "controls.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

ProjectorView::ProjectorView(QWidget *timerWindow) : QWidget(timerWindow, Qt::Window)
{
    setObjectName(QStringLiteral("projectorView"));
    setWindowTitle(timerWindow->windowTitle());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor); // nothing but the time on the wall
}

void ProjectorView::setTime(const QString &minutes, const QString &seconds)
{
    m_time = minutes + QLatin1Char(':') + seconds;
    setAccessibleName(m_time);
    update();
}

void ProjectorView::setDigitColor(const QColor &color)
{
    m_digits = color;
    update();
}

void ProjectorView::setFrameColor(const QColor &color)
{
    m_frame = color;
    update();
}

void ProjectorView::setBanner(const QString &text)
{
    m_banner = text;
    update();
}

QString ProjectorView::text() const { return m_banner.isEmpty() ? m_time : m_banner; }

// A white panel in a thin band of the timer's colour: the digits' own black
// on white reads from anywhere in the room.
QRectF ProjectorView::panel() const
{
    const qreal band = qMin(width(), height()) * 0.03;
    return QRectF(rect()).adjusted(band, band, -band, -band);
}

namespace {
// The time is measured as if every digit were a 0: the digits share one
// width, so the size stays the same from one second to the next.
QString measuredAs(const QString &text)
{
    QString measured = text;
    for (QChar &c : measured)
        if (c.isDigit())
            c = QLatin1Char('0');
    return measured;
}
} // namespace

ProjectorView::Layout ProjectorView::layout() const
{
    const QRectF p = panel();
    const QRectF room = p.adjusted(p.width() * 0.04, p.height() * 0.1, -p.width() * 0.04, -p.height() * 0.1);
    const QString measured = measuredAs(text());
    QFont font = DesignFont(QStringLiteral("Arial"), 10, true);
    font.setPixelSize(100);
    // Advance width (the same for every time), ink height.
    const auto measure = [&font, &measured] {
        const QFontMetricsF metrics(font);
        const QRectF ink = metrics.tightBoundingRect(measured);
        return QRectF(0, ink.top(), metrics.horizontalAdvance(measured), ink.height());
    };
    const QSizeF at100 = measure().size();
    if (at100.isEmpty())
        return {font, room.center(), QRectF(room.center(), QSizeF())};
    font.setPixelSize(qMax(1, int(100 * qMin(room.width() / at100.width(), room.height() / at100.height()))));
    const QRectF fromBaseline = measure();
    QRectF ink(QPointF(), fromBaseline.size());
    ink.moveCenter(room.center());
    // Drawn from its baseline, so that the ink, not the line box, is centred.
    return {font, QPointF(ink.left(), ink.top() - fromBaseline.top()), ink};
}

QRectF ProjectorView::textRect() const { return layout().ink; }

void ProjectorView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_frame);
    p.fillRect(panel(), Qt::white);
    const Layout l = layout();
    p.setFont(l.font);
    p.setPen(m_banner.isEmpty() ? m_digits : QColor(192, 0, 0));
    p.drawText(l.baseline, text());
}

void ProjectorView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F11: Q_EMIT leaveRequested(); return;
    case Qt::Key_Space: Q_EMIT startOrStopRequested(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void ProjectorView::mouseDoubleClickEvent(QMouseEvent *) { Q_EMIT leaveRequested(); }
