/*
 * Holds the students and grades them on demand. Every view, sheet or export reads cells through
 * data, which grades the row with the current ClassGrading each time, so no grade is stored.
 * replaceRows is the one place rows change, and it sends the row and data signals Qt views need.
 * setGrading refreshes only the computed columns. ClassSheet shows a chosen set of rows through
 * the same data, so exported cells match what is shown.
 */
#include "classmodel.h"

#include <QCoreApplication>

namespace {

constexpr int kColumns = int(ClassColumn::Count);

// Text for the Percent cell and for ProblemRole. Blank, graded and no-total rows get none, so a
// class without a total is not marked as faulty.
QString shortReason(RowState state)
{
    switch (state) {
    case RowState::NoCount: return QCoreApplication::translate("ClassModel", "No count");
    case RowState::NotACount: return QCoreApplication::translate("ClassModel", "Not a count");
    case RowState::HalfPointsOff: return QCoreApplication::translate("ClassModel", "Half points are off");
    case RowState::Negative: return QCoreApplication::translate("ClassModel", "Negative");
    case RowState::MoreThanTotal: return QCoreApplication::translate("ClassModel", "More than the total");
    case RowState::Blank:
    case RowState::Graded:
    case RowState::NoTotal: break;
    }
    return {};
}

// Tooltip wording for the same states that shortReason names.
QString longReason(RowState state)
{
    switch (state) {
    case RowState::NoCount:
        return QCoreApplication::translate("ClassModel", "This student has no count of wrong answers.");
    case RowState::NotACount:
        return QCoreApplication::translate("ClassModel",
                                           "The number of wrong answers must be a whole number (with Half Points "
                                           "on, a half such as 2.5), and nothing else.");
    case RowState::HalfPointsOff:
        return QCoreApplication::translate("ClassModel",
                                           "A half, but Half Points is off in the grade calculator's Options menu.");
    case RowState::Negative:
        return QCoreApplication::translate("ClassModel", "The number of wrong answers cannot be negative.");
    case RowState::MoreThanTotal:
        return QCoreApplication::translate("ClassModel", "More wrong answers than the test has problems.");
    case RowState::Blank:
    case RowState::Graded:
    case RowState::NoTotal: break;
    }
    return {};
}

} // namespace

ClassModel::ClassModel(QObject *parent) : QAbstractTableModel(parent) { }

// Requires at + count to lie within the rows.
std::vector<ClassRow> ClassModel::replaceRows(int at, int count, std::vector<ClassRow> rows)
{
    const auto first = m_rows.begin() + at;
    // Copied before the move below overwrites them. Passing the result back with at and
    // rows.size() undoes the change.
    std::vector<ClassRow> taken(first, first + count);
    const int added = int(rows.size());
    // The overlap is replaced in place and reported as changed; only the surplus is inserted or
    // removed, between the begin and end calls that views require. With at 2, count 3 and one row
    // given, row 2 changes and rows 3 and 4 are removed.
    const int common = std::min(count, added);
    std::move(rows.begin(), rows.begin() + common, first);
    if (common > 0)
        Q_EMIT dataChanged(index(at, 0), index(at + common - 1, kColumns - 1));
    if (added > count) {
        beginInsertRows({}, at + count, at + added - 1);
        m_rows.insert(m_rows.begin() + at + count, std::make_move_iterator(rows.begin() + common),
                      std::make_move_iterator(rows.end()));
        endInsertRows();
    } else if (count > added) {
        beginRemoveRows({}, at + added, at + count - 1);
        m_rows.erase(m_rows.begin() + at + added, m_rows.begin() + at + count);
        endRemoveRows();
    }
    return taken;
}

void ClassModel::setGrading(ClassGrading grading)
{
    m_grading = std::move(grading);
    // Student and Wrong cells do not depend on grading, so only Problems to Letter are refreshed.
    // The typing row shows no grade and is left out.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, int(ClassColumn::Problems)), index(int(m_rows.size()) - 1, kColumns - 1));
}

// One more than the students: the empty row for typing the next one.
int ClassModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()) + 1; }

int ClassModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ClassModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumns)
        return {};
    const auto column = ClassColumn(index.column());
    // Names keep the default alignment; every other column, the typing row included, is centred.
    if (role == Qt::TextAlignmentRole)
        return column == ClassColumn::Student ? QVariant() : QVariant(int(Qt::AlignCenter));
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole;
    if (!text && role != Qt::ToolTipRole && role != ProblemRole)
        return {};
    if (index.row() == int(m_rows.size())) // the empty row for the next student
        return text ? QVariant(QString()) : QVariant();
    const ClassRow &row = m_rows[size_t(index.row())];
    // Typed cells come back as typed, even when the row cannot be graded.
    if (text && column == ClassColumn::Student)
        return row.student;
    if (text && column == ClassColumn::Wrong)
        return row.wrong;
    // Graded anew on every call; nothing is cached, so a new grading shows at once.
    const ClassGrade grade = m_grading.grade(row);
    const bool graded = grade.state == RowState::Graded;
    // The whole row of a student who cannot be graded is marked.
    const QString reason = shortReason(grade.state);
    if (role == ProblemRole)
        return reason.isEmpty() ? QVariant() : QVariant(reason);
    if (role == Qt::ToolTipRole)
        return reason.isEmpty() ? QVariant() : QVariant(longReason(grade.state));
    switch (column) {
    case ClassColumn::Problems:
        // The total stands on every non-blank row, including rows that cannot be graded, and is
        // empty while there is no total.
        return grade.state == RowState::Blank || m_grading.total() <= Points{} ? QString()
                                                                               : m_grading.text(m_grading.total());
    case ClassColumn::Percent:
        if (graded)
            return m_grading.text(grade.percent);
        // A no-total row has an empty reason, so its Percent cell is empty in every role.
        return role == Qt::EditRole ? QString() : reason;
    // Letter column: a graded row's letter, or empty when the scale has none for its percentage.
    default: return graded ? grade.letter.value_or(QString()) : QString();
    }
}

QVariant ClassModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The empty row for the next student is numbered with a star.
    if (orientation == Qt::Vertical && section == int(m_rows.size()) && role == Qt::DisplayRole)
        return QStringLiteral("*");
    // Other vertical sections, and horizontal ones out of range, fall to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return ClassHeading(ClassColumn(section));
    return {};
}

Qt::ItemFlags ClassModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const auto column = ClassColumn(index.column());
    // Student and Wrong are editable on every row, so typing into the empty row adds a student;
    // the computed columns are read-only.
    return column == ClassColumn::Student || column == ClassColumn::Wrong ? flags | Qt::ItemIsEditable : flags;
}

// Rows, when given, are model row indices used as they are, in that order. They are fixed here, so
// later changes to the model's rows are not followed.
ClassSheet::ClassSheet(const ClassModel &model, std::optional<std::vector<int>> rows)
    : m_model(model), m_rows(rows.value_or(std::vector<int>()))
{
    if (!rows)
        for (int r = 0; r < int(model.rows().size()); ++r)
            if (!model.rows()[size_t(r)].blank())
                m_rows.push_back(r);
}

int ClassSheet::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ClassSheet::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant ClassSheet::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Cells are read through the model's data, so roles, reasons and grades are the model's own.
    // The model is held by reference and must outlive the sheet.
    return m_model.index(m_rows[size_t(index.row())], index.column()).data(role);
}

QVariant ClassSheet::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections are the sheet's own positions, not the model rows they stand for.
    return m_model.headerData(section, orientation, role);
}
