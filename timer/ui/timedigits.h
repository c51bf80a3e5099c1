// The timer's very large minutes and seconds, with their colon and the
// outline round them, as one group. A click gives the group the focus (so
// that Space, Up and Down work the countdown), and a screen reader finds
// the time left once, as the group's name, in place of three labels and a
// frame, which are hidden from it.
#pragma once

#include <functional>
#include <optional>
#include <QColor>
#include <QWidget>

class QFrame;
class QLabel;

class TimeDigits : public QWidget {
    Q_OBJECT
public:
    explicit TimeDigits(QWidget *timerWindow);

    // The texts shown; a time past the end ("+01") may be set smaller so
    // that it fits.
    void showTime(const QString &minutes, const QString &seconds, bool pastTheEnd);
    // A colour for the digits, or nothing for their usual black. Their
    // palette is touched only once a colour has been given, so that until
    // then they are exactly as designed.
    void setInk(const std::optional<QColor> &color);
    QColor ink() const { return m_ink.value_or(m_usualInk); }
    // What a screen reader says for the digits, asked when it wants it.
    void setSpoken(std::function<QString()> spoken) { m_spoken = std::move(spoken); }
    QString spoken() const { return m_spoken ? m_spoken() : QString(); }

    QFrame *Shape1; // the outline round the digits
    QLabel *lblMin;
    QLabel *lblTime; // the colon
    QLabel *lblSec;

private:
    void fitPastTheEnd(bool pastTheEnd);

    std::function<QString()> m_spoken;
    QFont m_design;
    bool m_pastTheEnd = false;
    std::optional<QColor> m_ink;
    QColor m_usualInk;
};
