/*
 * Builds the class table. Typing, pasting and deleting each produce a ClassEdit through EditCell,
 * PasteInto or DeleteRows; push wraps it in a ClassEditCommand on the window's QUndoStack, whose
 * push runs redo at once, so the model changes only through the stack. The delegate sends a
 * committed cell to typeCell rather than writing the model, and marks rows that carry
 * ClassModel::ProblemRole. Copied text is built by ClassSheet over the model, for the selected
 * students or for all of them.
 */
#include "classtable.h"

#include "classmodel.h"
#include "gradelisttext.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QUndoStack>

namespace {

// One change of the class: its rows put in, and the rows they replaced
// kept to put back.
class ClassEditCommand final : public QUndoCommand {
public:
    ClassEditCommand(ClassModel *model, ClassEdit edit, const QString &what)
        : QUndoCommand(what), m_model(model), m_edit(std::move(edit))
    {
    }
    // replaceRows hands back the rows it removed. For an edit at 3 with count 1 and two new rows,
    // redo puts in two rows and keeps one; undo then replaces those two rows at 3 with the one
    // kept. A redo after an undo applies the edit again and takes the replaced rows afresh.
    void redo() override
    {
        m_put = int(m_edit.rows.size());
        m_taken = m_model->replaceRows(m_edit.at, m_edit.count, m_edit.rows);
    }
    void undo() override { m_model->replaceRows(m_edit.at, m_put, m_taken); }

private:
    ClassModel *m_model;
    ClassEdit m_edit;
    int m_put = 0;
    std::vector<ClassRow> m_taken;
};

// A row that cannot be graded in dark red on pale red. A typed cell goes
// to the undo stack, not straight into the model; Enter takes it and
// moves down a row.
class ClassDelegate final : public QStyledItemDelegate {
public:
    explicit ClassDelegate(ClassTable *table) : QStyledItemDelegate(table), m_table(table) { }

    // ProblemRole holds a value only for a row that cannot be graded; such a row gets a pale red
    // background, dark red text and italics.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(ClassModel::ProblemRole).isValid()) {
            option->backgroundBrush = QColor(255, 228, 228);
            option->palette.setColor(QPalette::Text, QColor(192, 0, 0));
            option->font.setItalic(true);
        }
    }

    // The model argument is ignored; m_edited records the cell so the key filter can find the row
    // below it. Only a QLineEdit editor forwards its text, so another editor's value is dropped.
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        m_edited = index;
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            m_table->typeCell(index.row(), ClassColumn(index.column()), line->text());
    }

protected:
    // Return and Enter commit before the editor closes with NoHint, so the view moves nothing
    // itself. The commit reaches setModelData and the undo stack synchronously, so m_edited is the
    // cell just committed and the index below already counts any row the edit added. Returning
    // true keeps the base filter from handling the key too.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Q_EMIT commitData(editor);
                Q_EMIT closeEditor(editor, NoHint);
                // The row below: after a new student, the empty row again.
                const QModelIndex below = m_table->model()->index(m_edited.row() + 1, m_edited.column());
                if (below.isValid())
                    m_table->setCurrentIndex(below);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    ClassTable *m_table;
    mutable QModelIndex m_edited;
};

} // namespace

// The delegate is parented to the table; AnyKeyPressed lets typing on a cell start an edit.
ClassTable::ClassTable(ClassModel *model, QUndoStack *edits, QWidget *parent)
    : QTableView(parent), m_model(model), m_edits(edits)
{
    setObjectName(QStringLiteral("Students"));
    setModel(model);
    setItemDelegate(new ClassDelegate(this));
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ExtendedSelection);
    setWordWrap(false);
    setTabKeyNavigation(true);
    // Rows of one height are laid out without asking each row.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's height plus 8 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    // The button in the corner of the headings selects every cell.
    if (auto *corner = findChild<QAbstractButton *>())
        corner->setAccessibleName(tr("Select All"));
}

// When EditCell yields no edit, nothing is pushed, so no undo step appears.
void ClassTable::typeCell(int row, ClassColumn column, const QString &text)
{
    if (auto edit = EditCell(m_model->rows(), row, column, text))
        push(std::move(*edit), tr("Typing"));
}

void ClassTable::paste(const QString &text)
{
    const ClassText pasted = ReadClassText(text);
    // With no current cell the paste lands after the last student.
    const int at = currentIndex().isValid() ? currentIndex().row() : int(m_model->rows().size());
    auto edit = PasteInto(m_model->rows(), at, pasted);
    if (!edit) {
        Q_EMIT told(tr("There was nothing to paste."));
        return;
    }
    // Counted before the edit is moved into push.
    const int count = int(edit->rows.size());
    push(std::move(*edit), tr("Paste"));
    // The current cell goes to the first pasted row, in the same column when there was one.
    setCurrentIndex(m_model->index(at, currentIndex().isValid() ? currentIndex().column() : 0));
    // Columns 0 and 1 of the pasted rows are selected: at 4 with three rows, rows 4 to 6.
    selectionModel()->select(QItemSelection(m_model->index(at, 0), m_model->index(at + count - 1, 1)),
                             QItemSelectionModel::ClearAndSelect);
    QString said = tr("Rows pasted: %1.").arg(count);
    if (pasted.headings)
        said += QLatin1Char(' ')
            + tr("The first line, %1, was taken for the columns' headings.")
                  .arg(pasted.headings->join(QStringLiteral(", ")));
    Q_EMIT told(said);
}

void ClassTable::deleteSelectedRows()
{
    if (auto edit = DeleteRows(m_model->rows(), selectedStudents()))
        push(std::move(*edit), tr("Delete"));
}

// selectedIndexes lists one index per cell, so rows are sorted and made unique: cells (2,0), (2,1)
// and (0,3) give rows 0 and 2. A row not below the model's row count is not a student and is
// dropped.
std::vector<int> ClassTable::selectedStudents() const
{
    std::vector<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        if (index.row() < int(m_model->rows().size()))
            rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QString ClassTable::copiedText() const
{
    const std::vector<int> rows = selectedStudents();
    // Nothing selected copies every row, with headings.
    if (rows.empty())
        return allRowsText();
    const ClassSheet sheet(*m_model, rows);
    QString text;
    for (int r = 0; r < sheet.rowCount(); ++r)
        text += RowAsTabs(sheet, r) + QLatin1Char('\n');
    return text;
}

QString ClassTable::allRowsText() const { return RowsAsTabs(ClassSheet(*m_model)); }

void ClassTable::push(ClassEdit edit, const QString &what)
{
    // QUndoStack owns the pushed command and calls its redo straight away, which is what applies
    // the edit.
    m_edits->push(new ClassEditCommand(m_model, std::move(edit), what));
}
