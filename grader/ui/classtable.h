// The class's table as the teacher works in it: a typed cell, a paste and a
// deletion each one step on the window's undo stack; Enter moves down, as
// in a spreadsheet; a row that cannot be graded is drawn marked, with the
// reason in its tooltip; Copy gives a spreadsheet the rows with their
// grades.
#pragma once

#include "classedit.h"

#include <QTableView>

class ClassModel;
class QUndoStack;

class ClassTable : public QTableView {
    Q_OBJECT
public:
    ClassTable(ClassModel *model, QUndoStack *edits, QWidget *parent = nullptr);

    ClassModel *classModel() const { return m_model; }
    // A cell of the Student or Wrong column typed anew.
    void typeCell(int row, ClassColumn column, const QString &text);
    // Pasted as into a spreadsheet, from the current row down (below the
    // students when there is none).
    void paste(const QString &text);
    void deleteSelectedRows();
    // The selected students' rows as tab-separated lines, without headings
    // (all of them, with headings, when none is selected).
    QString copiedText() const;
    // Every student, with headings.
    QString allRowsText() const;

Q_SIGNALS:
    // A line for the status bar, after a paste.
    void told(const QString &text);

private:
    std::vector<int> selectedStudents() const;
    void push(ClassEdit edit, const QString &what);

    ClassModel *m_model;
    QUndoStack *m_edits;
};
