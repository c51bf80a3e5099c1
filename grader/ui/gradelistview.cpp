#include "gradelistview.h"

#include "controls.h"
#include "gradelistmodel.h"
#include "twips.h"

#include <cmath>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeView>

namespace {

// Draws as the list always has; keeps the design widths of the columns and
// gives a text cut short its whole self as a tooltip.
class GradeListDelegate final : public QStyledItemDelegate {
public:
    GradeListDelegate(QTreeView *list, std::initializer_list<int> widthsTwips) : QStyledItemDelegate(list)
    {
        for (int twips : widthsTwips)
            designWidths.push_back(Px(twips));
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const QString text = index.data().toString();
        if (event->type() == QEvent::ToolTip && widthFor(view, option.font, text) > option.rect.width()) {
            QToolTip::showText(event->globalPos(), text.trimmed(), view->viewport(), option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

    // The width of a cell that shows a text whole, as the style draws it:
    // the text to the next whole pixel, and the style's margin either side.
    static int widthFor(const QWidget *list, const QFont &font, const QString &text)
    {
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 2 * margin;
    }

    std::vector<int> designWidths;
};

} // namespace

QTreeView *MakeGradeList(QWidget *parent, const QFont &font, GradeListModel *model,
                         std::initializer_list<int> widthsTwips)
{
    QTreeView *list = MakeReportList(parent, font, model, widthsTwips);
    list->setItemDelegate(new GradeListDelegate(list, widthsTwips));
    return list;
}

namespace {

// The width a column needs for the texts it holds (and for its header).
int neededWidth(const QTreeView *list, int column, const QStringList &texts)
{
    int needed = list->header()->sectionSizeHint(column);
    for (const QString &text : texts)
        needed = std::max(needed, GradeListDelegate::widthFor(list, list->font(), text));
    return needed;
}

// The room the list gives its columns: its width less the scroll bar that
// a list longer than the window shows.
int roomFor(QTreeView *list, int rowCount)
{
    const QSize room = list->maximumViewportSize();
    const int rowsHigh = rowCount > 0 ? rowCount * list->sizeHintForRow(0) : 0;
    const bool scrolls = rowsHigh > room.height() - list->header()->sizeHint().height();
    return room.width() - (scrolls ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0);
}

} // namespace

void ShowGradeRows(QTreeView *list, const GradeRows &rows)
{
    auto *model = static_cast<GradeListModel *>(list->model());
    model->fill(rows);
    const auto *delegate = static_cast<const GradeListDelegate *>(list->itemDelegate());
    const int letters = model->letterColumn();
    std::vector<int> widths = delegate->designWidths, needs(widths.size());
    // The widest numbers stand at the ends of a list: the largest counts at
    // its foot, the highest percentages at its head.
    for (int c = 0; c < letters; ++c) {
        QStringList texts;
        for (int r : {0, 1, rows.count() - 2, rows.count() - 1})
            if (r >= 0 && r < rows.count())
                texts << model->index(r, c).data().toString();
        needs[size_t(c)] = neededWidth(list, c, texts);
        widths[size_t(c)] = std::max(widths[size_t(c)], needs[size_t(c)]);
    }
    QStringList words;
    for (const GradeLine &line : rows.scale())
        if (line.SecondGrade != 0)
            words << line.LetterGrade;
    const size_t l = size_t(letters);
    const int wanted = std::max(widths[l], neededWidth(list, letters, words));
    // A long letter takes the room the list has to spare, then what the
    // figures' columns can give up, never making the list scroll sideways.
    int spare = roomFor(list, rows.count()) - wanted;
    for (int c = 0; c < letters; ++c)
        spare -= widths[size_t(c)];
    for (int c = letters - 1; c >= 0 && spare < 0; --c) {
        const int give = std::min(widths[size_t(c)] - needs[size_t(c)], -spare);
        widths[size_t(c)] -= give;
        spare += give;
    }
    widths[l] = std::max(widths[l], wanted + std::min(spare, 0));
    for (size_t c = 0; c < widths.size(); ++c)
        list->setColumnWidth(int(c), widths[c]);
}
