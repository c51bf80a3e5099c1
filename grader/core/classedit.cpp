/*
 * Turns a typed cell, a paste or a deletion into a ClassEdit without touching the rows: a range
 * from at, count long, and the rows to put there. Each row is built with Row, so its count is read
 * afresh. The caller applies the edit and keeps what it replaced for undoing.
 */
#include "classedit.h"

#include <algorithm>

std::optional<ClassEdit> EditCell(const std::vector<ClassRow> &rows, int row, ClassColumn column, const QString &text)
{
    // The row just past the students is the empty typing row, so an edit there inserts a row
    // (count 0) instead of replacing one.
    const bool added = row == int(rows.size());
    ClassRow edited = added ? ClassRow{} : rows[size_t(row)];
    QString &cell = column == ClassColumn::Student ? edited.student : edited.wrong;
    if (cell == text || (column != ClassColumn::Student && column != ClassColumn::Wrong))
        return std::nullopt;
    cell = text;
    return ClassEdit{row, added ? 0 : 1, {Row(edited.student, edited.wrong)}};
}

std::optional<ClassEdit> PasteInto(const std::vector<ClassRow> &rows, int at, const ClassText &pasted)
{
    if (pasted.rows.empty())
        return std::nullopt;
    // Rows overwritten; the rest are appended. With 5 rows, at 3 and 4 pasted, over is 2: rows 3
    // and 4 are replaced and two rows are added.
    const int over = std::min(int(pasted.rows.size()), int(rows.size()) - at);
    ClassEdit edit{at, over, {}};
    edit.rows.reserve(pasted.rows.size());
    for (int i = 0; i < int(pasted.rows.size()); ++i) {
        const ClassRow &there = i < over ? rows[size_t(at + i)] : ClassRow{};
        const ClassRow &in = pasted.rows[size_t(i)];
        edit.rows.push_back(pasted.names && pasted.counts ? in
                                : pasted.names            ? Row(in.student, there.wrong)
                                                          : Row(there.student, in.wrong));
    }
    return edit;
}

std::optional<ClassEdit> DeleteRows(const std::vector<ClassRow> &rows, std::vector<int> selected)
{
    std::erase_if(selected, [&](int r) { return r < 0 || r >= int(rows.size()); });
    if (selected.empty())
        return std::nullopt;
    std::sort(selected.begin(), selected.end());
    const int first = selected.front(), last = selected.back();
    // One edit spans first to last and puts back the unselected rows between them. Selecting 2 and
    // 4 gives at 2 and count 3, with only row 3 kept.
    ClassEdit edit{first, last - first + 1, {}};
    for (int r = first; r <= last; ++r)
        if (!std::binary_search(selected.begin(), selected.end(), r))
            edit.rows.push_back(rows[size_t(r)]);
    return edit;
}
