#include "gradelistmodel.h"

#include "graderows.h"
#include "textfields.h"

using textfields::plainForm;
using textfields::signForm;

GradeListModel::GradeListModel(std::vector<Column> columns, bool totalFirst, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_totalFirst(totalFirst)
{
}

void GradeListModel::fill(qint16 total, const LetterGradeScale &scale)
{
    beginResetModel();
    m_total = std::max<qint16>(total, 0);
    m_scale = scale;
    endResetModel();
}

void GradeListModel::clear() { fill(0, m_scale); }

int GradeListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_total; }

int GradeListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GradeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_total || index.column() >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole) {
        // A left-aligned column keeps the view's own alignment.
        const Qt::Alignment a = m_columns[size_t(index.column())].alignment;
        return a & Qt::AlignLeft ? QVariant() : QVariant(int(a | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Shown, a number has a blank in place of its sign; its plain form
    // (EditRole) is what another program is given.
    const auto number = [role](qint16 n) { return role == Qt::DisplayRole ? signForm(n) : plainForm(n); };
    const GradeRow row = GradeRowFor(m_total, qint16(index.row() + 1), m_scale);
    switch (index.column() - (m_totalFirst ? 1 : 0)) {
    case -1: return plainForm(m_total);
    case 0: return number(row.wrong);
    case 1: return number(row.percent);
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
