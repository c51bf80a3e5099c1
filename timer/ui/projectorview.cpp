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
    if (color == m_digits)
        return;
    m_digits = color;
    update();
}

void ProjectorView::setFrameColor(const QColor &color)
{
    m_frame = color;
    update();
}

void ProjectorView::setGlance(Glance glance, qreal left)
{
    left = qBound(0.0, left, 1.0);
    if (glance == m_glance && left == m_left)
        return;
    m_glance = glance;
    m_left = left;
    update();
}

void ProjectorView::setBanner(const QString &text)
{
    m_banner = text;
    update();
}

QString ProjectorView::text() const { return m_banner.isEmpty() ? m_time : m_banner; }

// A white panel in a band of the timer's colour: the digits' own black on
// white reads from anywhere in the room. As a ring the band is wider, so
// that how much of it is left shows from the back.
qreal ProjectorView::band() const { return qMin(width(), height()) * (m_glance == Glance::Ring ? 0.06 : 0.03); }

QRectF ProjectorView::panel() const
{
    const qreal b = band();
    return QRectF(rect()).adjusted(b, b, -b, -b);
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

// The spent part of the ring or bar: the timer's colour, faded.
QColor faded(const QColor &c)
{
    return QColor((c.red() + 3 * 255) / 4, (c.green() + 3 * 255) / 4, (c.blue() + 3 * 255) / 4);
}
} // namespace

ProjectorView::Layout ProjectorView::layout() const
{
    const QRectF p = panel();
    // The time fills the panel. The end's line keeps to the top, clear of
    // the message box, which stands in the middle of the screen.
    const QRectF room = m_banner.isEmpty()
        ? p.adjusted(p.width() * 0.04, p.height() * 0.1, -p.width() * 0.04, -p.height() * 0.1)
        : QRectF(p.left() + p.width() * 0.04, p.top() + p.height() * 0.05, p.width() * 0.92, p.height() * 0.22);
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
    if (m_glance == Glance::Ring)
        paintRing(p);
    else
        p.fillRect(rect(), m_frame);
    p.fillRect(panel(), Qt::white);
    const Layout l = layout();
    if (m_glance == Glance::Bar && m_banner.isEmpty())
        paintBar(p, l.ink);
    p.setFont(l.font);
    const QColor ink = m_banner.isEmpty() ? m_digits : QColor(192, 0, 0);
    p.setPen(ink);
    // The time, repainted every second, is drawn from images of its glyphs.
    if (!GlyphImages::Holds(text())
        || !m_glyphs.draw(p, GlyphImages::FromBaseline(text(), l.font, this, l.baseline), ink))
        p.drawText(l.baseline, text());
}

// The band round the screen as the time left: it empties clockwise from
// the top centre, as a clock's hand goes round.
void ProjectorView::paintRing(QPainter &p) const
{
    p.fillRect(rect(), faded(m_frame));
    const qreal b = band();
    const QRectF line = QRectF(rect()).adjusted(b / 2, b / 2, -b / 2, -b / 2);
    const QPointF corners[] = {
        QPointF(line.center().x(), line.top()), line.topRight(), line.bottomRight(), line.bottomLeft(), line.topLeft(),
        QPointF(line.center().x(), line.top())};
    const qreal perimeter = 2 * (line.width() + line.height());
    qreal spent = (1 - m_left) * perimeter; // skipped from the start of the path
    QPolygonF left;
    for (size_t i = 0; i + 1 < std::size(corners); ++i) {
        const QPointF a = corners[i], z = corners[i + 1];
        const qreal length = QLineF(a, z).length();
        if (spent >= length) {
            spent -= length;
            continue;
        }
        if (left.isEmpty())
            left << a + (z - a) * (spent / length);
        spent = 0;
        left << z;
    }
    if (left.size() < 2)
        return;
    p.setPen(QPen(m_frame, b, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(left);
}

// A bar under the digits, in the space below them, emptying to the left.
void ProjectorView::paintBar(QPainter &p, const QRectF &digits) const
{
    const QRectF pn = panel();
    const qreal below = pn.bottom() - digits.bottom();
    const qreal height = qMin(pn.height() * 0.06, below * 0.4);
    QRectF track(digits.left(), 0, digits.width(), height);
    track.moveCenter(QPointF(digits.center().x(), digits.bottom() + below / 2));
    p.fillRect(track, faded(m_frame));
    p.fillRect(QRectF(track.topLeft(), QSizeF(track.width() * m_left, track.height())), m_frame);
}

void ProjectorView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F11: Q_EMIT leaveRequested(); return;
    case Qt::Key_Space: Q_EMIT startOrStopRequested(); return;
    case Qt::Key_Plus:
    case Qt::Key_Up: Q_EMIT minuteRequested(1); return;
    case Qt::Key_Minus:
    case Qt::Key_Down: Q_EMIT minuteRequested(-1); return;
    default: QWidget::keyPressEvent(event);
    }
}

void ProjectorView::mouseDoubleClickEvent(QMouseEvent *) { Q_EMIT leaveRequested(); }

// The glyphs' images are large; they are made again when the view is next
// shown.
void ProjectorView::hideEvent(QHideEvent *) { m_glyphs.clear(); }
