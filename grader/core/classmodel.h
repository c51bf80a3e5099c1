// A class as a table: one row a student, and below them an empty row to
// type the next one into. A row's Percent and Letter are worked out only
// when a view, the clipboard, a file or the printing asks for them, with the
// grading the model is given; a row that cannot be graded says why in its
// Percent cell. Rows change only through replaceRows, which an edit, a
// paste, a deletion and their undoing all come down to.
#pragma once

#include "classsummary.h"
#include "classtext.h"

#include <QAbstractTableModel>
#include <vector>

class ClassModel final : public QAbstractTableModel {
public:
    // Why a row cannot be graded (any column), or nothing when it can.
    static constexpr int ProblemRole = Qt::UserRole + 1;

    explicit ClassModel(QObject *parent = nullptr);

    const std::vector<ClassRow> &rows() const { return m_rows; }
    // Puts rows in place of the count rows from at (0 <= at <= the number
    // of rows); returns the rows it took out.
    std::vector<ClassRow> replaceRows(int at, int count, std::vector<ClassRow> rows);

    const ClassGrading &grading() const { return m_grading; }
    void setGrading(ClassGrading grading);
    ClassGrade grade(int row) const { return m_grading.grade(m_rows[size_t(row)]); }
    ClassSummary summary() const { return SummariseClass(m_grading, m_rows); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // Shown (DisplayRole) a row that cannot be graded says why in its
    // Percent cell; what goes to another program (EditRole) leaves that
    // cell empty, so that a spreadsheet finds numbers or nothing there.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<ClassRow> m_rows;
    ClassGrading m_grading;
};

// The students of a class as they go to a file, the clipboard or the
// printer: the rows given, or all but blank ones; never the empty row for
// typing.
class ClassSheet final : public QAbstractTableModel {
public:
    explicit ClassSheet(const ClassModel &model, std::optional<std::vector<int>> rows = std::nullopt);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const ClassModel &m_model;
    std::vector<int> m_rows;
};
