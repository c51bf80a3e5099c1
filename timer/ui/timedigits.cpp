#include "timedigits.h"

#include "cachedlabeltext.h"
#include "colors.h"
#include "controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>

namespace {

// Where the group stands on the timer window, in twips: from the outline's
// left edge to the seconds' right edge.
constexpr int kLeft = 465, kTop = 1560;

// Placed by the timer window's twips, whose left edge is kLeft here.
QLabel *digit(QWidget *group, const char *name, const QString &text, int left, int width)
{
    auto *l = NamedLabel(group, name, text, DesignFont(QStringLiteral("Arial"), 123.75, true), Qt::AlignCenter,
                         {left - kLeft, 0, width, 2775});
    PaintBackground(l, RgbValue(255, 255, 255));
    return l;
}

// The group as a screen reader finds it: named by the time, with nothing
// inside.
class DigitsAccessible : public QAccessibleWidget {
public:
    explicit DigitsAccessible(TimeDigits *digits) : QAccessibleWidget(digits, QAccessible::Grouping) { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<TimeDigits *>(widget())->spoken();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

QAccessibleInterface *digitsFactory(const QString &, QObject *object)
{
    if (auto *digits = qobject_cast<TimeDigits *>(object))
        return new DigitsAccessible(digits);
    return nullptr;
}

} // namespace

TimeDigits::TimeDigits(QWidget *timerWindow) : QWidget(timerWindow)
{
    static const bool installed = (QAccessible::installFactory(digitsFactory), true);
    Q_UNUSED(installed)
    setObjectName(QStringLiteral("fraDigits"));
    PlaceTwips(this, {kLeft, kTop, 7935 - kLeft, 2775});
    setFocusPolicy(Qt::ClickFocus);

    // The outline lies beneath the digits it frames.
    Shape1 = Named<QFrame>(this, "Shape1", {}, {}, TwipsBox{0, 0, 7455, 2775});
    Shape1->setFrameShape(QFrame::Box);
    lblMin = digit(this, "lblMin", QStringLiteral("00"), 480, 3255);
    lblTime = digit(this, "lblTime", QStringLiteral(":"), 3600, 975);
    lblSec = digit(this, "lblSec", QStringLiteral("00"), 4560, 3375);
    // Repainted every second, the digits are drawn from images of their
    // glyphs, made once.
    auto *drawn = new CachedLabelText(this);
    for (QLabel *l : {lblMin, lblTime, lblSec})
        drawn->watch(l);
    m_design = lblMin->font();
    m_usualInk = lblMin->palette().color(QPalette::WindowText);
}

void TimeDigits::showTime(const QString &minutes, const QString &seconds, bool pastTheEnd)
{
    fitPastTheEnd(pastTheEnd);
    lblMin->setText(minutes);
    lblSec->setText(seconds);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// "+00" is a digit wider than the minutes' label: past the end all the
// digits take one smaller size, so that they still match, and close up
// round the colon.
void TimeDigits::fitPastTheEnd(bool pastTheEnd)
{
    if (pastTheEnd == m_pastTheEnd)
        return;
    m_pastTheEnd = pastTheEnd;
    QFont font = m_design;
    if (pastTheEnd) {
        const qreal wide = QFontMetricsF(m_design).horizontalAdvance(QStringLiteral("+00"));
        font.setPointSizeF(m_design.pointSizeF() * qMin(1.0, 0.95 * lblMin->width() / wide));
    }
    for (QLabel *l : {lblMin, lblTime, lblSec})
        l->setFont(font);
    lblMin->setAlignment(pastTheEnd ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    lblSec->setAlignment(pastTheEnd ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
}

void TimeDigits::setInk(const std::optional<QColor> &color)
{
    if (color == m_ink)
        return;
    m_ink = color;
    const QColor ink = color.value_or(m_usualInk);
    for (QLabel *l : {lblMin, lblTime, lblSec}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, ink);
        l->setPalette(p);
    }
}
