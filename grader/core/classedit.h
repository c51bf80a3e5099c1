// What an edit of a class changes: some rows put in place of others. A
// typed cell, a paste and a deletion are each one such change, so that
// each is undone in one step by putting the old rows back.
#pragma once

#include "classtext.h"

#include <optional>
#include <vector>

struct ClassEdit {
    int at = 0;                 // the first row replaced
    int count = 0;              // how many rows are replaced
    std::vector<ClassRow> rows; // what takes their place
};

// A cell of the Student or Wrong column typed anew; in the empty row below
// the students, a new student. Nothing when nothing changes.
std::optional<ClassEdit> EditCell(const std::vector<ClassRow> &rows, int row, ClassColumn column, const QString &text);

// Pasted as into a spreadsheet: from the row at downwards, over the rows
// that are there and then below them. Names go to the Student column and
// counts to the Wrong column, whatever column the paste starts in; a
// column of counts alone keeps the names beside it, and names alone the
// counts. Nothing when nothing was pasted.
std::optional<ClassEdit> PasteInto(const std::vector<ClassRow> &rows, int at, const ClassText &pasted);

// The students of the rows given taken out (the empty row below them is
// never a student). Nothing when none of them is a student.
std::optional<ClassEdit> DeleteRows(const std::vector<ClassRow> &rows, std::vector<int> selected);
