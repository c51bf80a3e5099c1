// How one student of a class is graded. The count in the Wrong cell is read
// strictly (a whole number, or a half with half points, and nothing else in
// the cell), and the grade is the row of the grader's own list for that
// count, with the grader's total, scale and options: a student's grade is
// exactly what the grade list shows for the same number wrong.
#pragma once

#include "graderows.h"

#include <array>
#include <QStringList>

// A count as its cell holds it, before a total and the options judge it.
struct CountReading {
    enum class Kind : quint8 { Empty, Number, NotANumber };
    Kind kind = Kind::Empty;
    qint32 halves = 0; // of a Number; a number too large to grade stands at the far end
};
// Blanks around the count are allowed; "3 wrong", "2.3" or "1e2" are not a count.
CountReading ReadCount(QStringView text);

// One student: a name (which may be left empty) and the count as typed.
struct ClassRow {
    QString student;
    QString wrong;
    CountReading count; // what wrong reads as; see Row()

    bool blank() const { return student.trimmed().isEmpty() && count.kind == CountReading::Kind::Empty; }
    bool operator==(const ClassRow &other) const { return student == other.student && wrong == other.wrong; }
};
ClassRow Row(QString student, QString wrong);

enum class RowState {
    Blank,         // neither a name nor a count: not a student
    Graded,        //
    NoTotal,       // there is no total to grade with yet
    NoCount,       // a name without a count
    NotACount,     // text where the count belongs, or a number that is not whole
    HalfPointsOff, // a half while the grader's half points are off
    Negative,      //
    MoreThanTotal, //
};

struct ClassGrade {
    RowState state = RowState::Blank;
    Points wrong;                  // of a graded row
    Percent percent;               // of a graded row
    std::optional<QString> letter; // of a graded row, when the scale has one for it
};

class ClassGrading {
public:
    ClassGrading() : ClassGrading(Points{}, {}, DefaultScale()) { } // no total
    ClassGrading(Points total, const GradeOptions &options, const LetterGradeScale &scale);

    Points total() const { return m_rows.total(); }
    const GradeOptions &options() const { return m_options; }
    const LetterGradeScale &scale() const { return m_rows.scale(); }
    // The same total, options and scale: the grades are the same.
    bool sameAs(Points total, const GradeOptions &options, const LetterGradeScale &scale) const;

    ClassGrade grade(const ClassRow &row) const;

    // The plain forms the grader writes, with the locale's decimal point.
    QString text(Points p) const { return m_rows.text(p); }
    QString text(const Percent &p) const { return m_rows.text(p); }
    QString decimalPoint() const { return m_point; }

    // The letters of the scale, each once, in the scale's order.
    const QStringList &letters() const { return m_letters; }
    // The place in letters() of a graded row's letter; -1 when it has none.
    int letterIndex(const ClassGrade &grade) const;

private:
    GradeOptions m_options;
    GradeRows m_rows; // with the row for 0 wrong, so that row(n) is n steps wrong
    QString m_point;
    QStringList m_letters;
    std::array<qint8, 101> m_letterOf{}; // the place of each whole percentage's letter
};
