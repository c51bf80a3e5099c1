#include "classgrading.h"

#include <limits>

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A whole number or one that ends in a half: digits, and after the decimal
// point only zeros, or a 5 and zeros.
bool wholeOrHalf(QStringView t, QChar comma)
{
    qsizetype i = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype digits = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    if (i == digits)
        return false;
    if (i == t.size())
        return true;
    if (t[i] != QLatin1Char('.') && t[i] != comma)
        return false;
    const QStringView fraction = t.mid(i + 1);
    if (fraction.isEmpty())
        return false;
    for (qsizetype f = 0; f < fraction.size(); ++f)
        if (fraction[f] != QLatin1Char('0') && !(f == 0 && fraction[f] == QLatin1Char('5')))
            return false;
    return true;
}

} // namespace

CountReading ReadCount(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return {};
    // A comma is a decimal point only where the locale writes decimals with one.
    const QChar comma
        = t.contains(QLatin1Char(',')) && DecimalPoint() == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
    if (!wholeOrHalf(t, comma))
        return {CountReading::Kind::NotANumber, 0};
    // Read as the grader reads a count typed with half points.
    const auto points = ReadPoints(t, true);
    if (!points) // far beyond any total: a whole number of halves at either end
        return {CountReading::Kind::Number,
                t.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint32>::min()
                                               : std::numeric_limits<qint32>::max() - 1};
    return {CountReading::Kind::Number, points->halves};
}

ClassRow Row(QString student, QString wrong)
{
    const CountReading count = ReadCount(wrong);
    return {std::move(student), std::move(wrong), count};
}

ClassGrading::ClassGrading(Points total, const GradeOptions &options, const LetterGradeScale &scale)
    : m_options(options), m_rows(total, {options.halfPoints, options.decimals, true}, scale), m_point(DecimalPoint())
{
    // The scale's letters in its order, and the letter of every whole
    // percentage a graded row can have, as the scale gives it.
    for (const GradeLine &line : scale)
        if (line.SecondGrade != 0 && !m_letters.contains(line.LetterGrade))
            m_letters << line.LetterGrade;
    for (int percent = 0; percent <= 100; ++percent) {
        const auto letter = LetterFor(scale, qint16(percent));
        m_letterOf[size_t(percent)] = qint8(letter ? m_letters.indexOf(*letter) : -1);
    }
}

bool ClassGrading::sameAs(Points total, const GradeOptions &options, const LetterGradeScale &scale) const
{
    return total == this->total() && options == m_options && scale == this->scale() && m_point == DecimalPoint();
}

ClassGrade ClassGrading::grade(const ClassRow &row) const
{
    using Kind = CountReading::Kind;
    const auto state = [](RowState s) { return ClassGrade{s, {}, {}, {}}; };
    switch (row.count.kind) {
    case Kind::Empty: return state(row.blank() ? RowState::Blank : RowState::NoCount);
    case Kind::NotANumber: return state(RowState::NotACount);
    case Kind::Number: break;
    }
    const Points wrong{row.count.halves};
    if (wrong < Points{})
        return state(RowState::Negative);
    if (!m_options.halfPoints && wrong.halves % 2 != 0)
        return state(RowState::HalfPointsOff);
    if (total() <= Points{})
        return state(RowState::NoTotal);
    if (wrong > total())
        return state(RowState::MoreThanTotal);
    const GradeRow graded = m_rows.row(wrong.halves / (m_options.halfPoints ? 1 : 2));
    return {RowState::Graded, graded.wrong, graded.percent, graded.letter};
}

int ClassGrading::letterIndex(const ClassGrade &grade) const
{
    if (grade.state != RowState::Graded || grade.percent.whole < 0 || grade.percent.whole > 100)
        return -1;
    return m_letterOf[size_t(grade.percent.whole)];
}
