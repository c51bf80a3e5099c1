// A grade list computed as it is shown: for a total it has one row per
// count of wrong answers (1 up to the total), and a row's cells are worked
// out only when a view or the printing asks for them, so a list of 32767
// rows costs what a list of 8 does. The grader window's list has the
// columns wrong, grade and letter; the grade card's list has the total
// first.
#pragma once

#include "gradescale.h"

#include <QAbstractTableModel>
#include <vector>

class GradeListModel final : public QAbstractTableModel {
public:
    struct Column {
        QString header;
        Qt::Alignment alignment; // of the header and of every cell below it
    };
    GradeListModel(std::vector<Column> columns, bool totalFirst, QObject *parent = nullptr);

    // The rows for a total (none below 1), lettered from the scale as it is
    // now: a later change of the scale shows only when the list is filled
    // again, as it would with rows written out once.
    void fill(qint16 total, const LetterGradeScale &scale);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Column> m_columns;
    bool m_totalFirst;
    qint16 m_total = 0;
    LetterGradeScale m_scale{};
};
