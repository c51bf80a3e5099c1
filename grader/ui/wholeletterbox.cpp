#include "wholeletterbox.h"

#include <cmath>
#include <QEvent>
#include <QLineEdit>
#include <QStyleOptionFrame>

namespace {

class WholeWhileEdited final : public QObject {
public:
    WholeWhileEdited(QLineEdit *box, int widestLeft)
        : QObject(box), m_box(box), m_widestLeft(widestLeft), m_design(box->geometry())
    {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &WholeWhileEdited::update);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        return false;
    }

private:
    // The width a box needs for its text: the text, the frame, the blank a
    // line edit keeps on either side and the pixel it adds before it scrolls.
    int neededWidth() const
    {
        QStyleOptionFrame panel;
        panel.initFrom(m_box);
        const QRect contents = m_box->style()->subElementRect(QStyle::SE_LineEditContents, &panel, m_box);
        const int text = int(std::ceil(QFontMetricsF(m_box->font()).horizontalAdvance(m_box->text())));
        return text + m_box->width() - contents.width() + 2 * 2 + 1;
    }

    void update()
    {
        const bool tooLong = neededWidth() > m_design.width();
        m_box->setToolTip(tooLong ? m_box->text() : QString());
        const bool widen = tooLong && m_box->hasFocus();
        // Not edited, a long letter shows its beginning, not its end.
        if (!m_box->hasFocus())
            m_box->setCursorPosition(0);
        QRect r = m_design;
        if (widen) {
            r.setLeft(std::max(m_widestLeft, m_design.right() + 1 - neededWidth()));
            m_box->raise();
        }
        if (m_box->geometry() != r)
            m_box->setGeometry(r);
    }

    QLineEdit *m_box;
    int m_widestLeft;
    QRect m_design;
};

} // namespace

void ShowWholeWhileEdited(QLineEdit *box, int widestLeft) { new WholeWhileEdited(box, widestLeft); }
