// A class as text: the columns a class is written with, and how students
// are read from what a teacher brings in. Pasted from a spreadsheet (cells
// split by tabs), from a CSV file (RFC 4180: split by commas, or by
// semicolons where decimals are written with a comma; a quoted cell may
// hold either, quotes and line breaks), or a column typed anywhere: a
// column of counts, a column of names, or names and counts.
#pragma once

#include "classgrading.h"

#include <vector>

// The columns of a class, as shown and as written to a file or the
// clipboard: the total stands on every row, so that a class read back is
// graded out of what it was.
enum class ClassColumn { Student, Wrong, Problems, Percent, Letter, Count };
// The column's heading, translated (context "ClassText").
QString ClassHeading(ClassColumn column);

// The records of a text split by the separator (no separator: one field a
// line). Line ends may be CR LF, LF or CR.
std::vector<QStringList> ReadRecords(QStringView text, QChar separator);

struct ClassText {
    std::vector<ClassRow> rows; // blank lines left out
    bool names = false;         // the text holds names
    bool counts = false;        // the text holds counts
    // A first line without a number, followed by lines with one, is taken
    // for the columns' headings and is not a student.
    std::optional<QStringList> headings;
    std::optional<QString> total; // from a Problems column, as Quillbox writes it
};
ClassText ReadClassText(QStringView text);
