/*
 * Presents a GradeRows value as a table: fill replaces all rows inside a model reset, and data
 * works each cell out from the stored rows only when it is asked. With the total first, view
 * column 0 shows the total on every row and the other columns move one place right.
 */
#include "gradelistmodel.h"

GradeListModel::GradeListModel(std::vector<Column> columns, bool totalFirst, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_totalFirst(totalFirst)
{
}

void GradeListModel::fill(const GradeRows &rows)
{
    // The reset tells attached views that every row may have changed, so none keeps indexes into
    // the old rows.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void GradeListModel::clear() { fill(GradeRows()); }

int GradeListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows.count(); }

int GradeListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GradeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.count() || index.column() >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole) {
        // A left-aligned column keeps the view's own alignment.
        const Qt::Alignment a = m_columns[size_t(index.column())].alignment;
        return a & Qt::AlignLeft ? QVariant() : QVariant(int(a | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
        return {};
    const auto number = [role](const QString &plain) { return role == Qt::DisplayRole ? SignPosition(plain) : plain; };
    // Example: with the total first, view column 1 becomes 0 (wrong) and view column 0 becomes -1,
    // the total.
    const int column = index.column() - (m_totalFirst ? 1 : 0);
    if (column < 0)
        return m_rows.text(m_rows.total());
    const GradeRow row = m_rows.row(index.row());
    switch (column) {
    case 0: return number(m_rows.text(row.wrong));
    case 1: return number(m_rows.text(row.percent));
    default: return row.letter.value_or(QString());
    }
}

QVariant GradeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const Column &c = m_columns[size_t(section)];
    if (role == Qt::DisplayRole)
        return c.header;
    if (role == Qt::TextAlignmentRole)
        return int(c.alignment | Qt::AlignVCenter);
    return {};
}
