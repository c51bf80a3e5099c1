// Projector mode: the countdown alone, full screen, as large as the screen
// allows, for a class to read from the back of the room. It shows what the
// timer window's digits show (or, at the end, a line across the top of the
// screen, above the message box), and if the teacher wants it the time
// left at a glance: a ring round the screen or a bar under the digits, in
// the timer's colour, full at Start and empty at the end. The keys and the
// double-click that work it are passed to the timer.
#pragma once

#include "displayoptions.h"
#include "glyphimages.h"

#include <QColor>
#include <QWidget>

class ProjectorView : public QWidget {
    Q_OBJECT
public:
    explicit ProjectorView(QWidget *timerWindow);

    void setTime(const QString &minutes, const QString &seconds);
    void setDigitColor(const QColor &color);
    void setFrameColor(const QColor &color);
    // The time left at a glance, and how much of it is left (1 full, 0 empty).
    void setGlance(Glance glance, qreal left);
    // A line in place of the time (the end of a countdown), or none.
    void setBanner(const QString &text);

    // What the class sees: the banner while there is one, else mm:ss.
    QString text() const;
    // Where that text is drawn, in the view's own coordinates.
    QRectF textRect() const;

Q_SIGNALS:
    void leaveRequested();
    void startOrStopRequested();
    void minuteRequested(int minutes); // +1 or -1

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Layout {
        QFont font;
        QPointF baseline; // where the text is drawn from
        QRectF ink;       // where it shows
    };
    qreal band() const;
    QRectF panel() const;
    Layout layout() const;
    void paintRing(QPainter &p) const;
    void paintBar(QPainter &p, const QRectF &digits) const;

    QString m_time = QStringLiteral("00:00");
    QString m_banner;
    QColor m_digits = Qt::black;
    QColor m_frame = Qt::blue;
    Glance m_glance = Glance::Off;
    qreal m_left = 0;
    GlyphImages m_glyphs; // the time's glyphs, as large as the screen
};
