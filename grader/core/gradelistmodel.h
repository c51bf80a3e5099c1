// A grade list as a view shows it: the rows of a GradeRows value, each
// cell worked out only when a view or the printing asks for it. The grader
// window's list has the columns wrong, grade and letter; the grade card's
// list has the total first.
#pragma once

#include "graderows.h"

#include <QAbstractTableModel>
#include <vector>

class GradeListModel final : public QAbstractTableModel {
public:
    struct Column {
        QString header;
        Qt::Alignment alignment; // of the header and of every cell below it
    };
    GradeListModel(std::vector<Column> columns, bool totalFirst, QObject *parent = nullptr);

    // The rows as they were worked out: a later change of the scale or the
    // options shows only when the list is filled again, as it would with
    // rows written out once.
    void fill(const GradeRows &rows);
    void clear();
    const GradeRows &rows() const { return m_rows; }
    // The column that holds the letters.
    int letterColumn() const { return columnCount() - 1; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // Shown (DisplayRole), a number has a blank in place of its sign; its
    // plain form (EditRole) is what another program is given, and what a
    // screen reader says (AccessibleTextRole).
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Column> m_columns;
    bool m_totalFirst;
    GradeRows m_rows;
};
