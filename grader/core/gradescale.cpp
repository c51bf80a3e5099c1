/*
 * Holds the default scale, the percentage-to-letter lookup and the checks on a typed scale.
 * ValidateScale first parses both bound boxes of every line, reporting each unreadable line. Only
 * when all of them read does it compare each line's lower bound with the upper bound of the line
 * below. The message-only ValidateScale wraps the box-reporting one.
 */
#include "gradescale.h"

#include "numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>

const LetterGradeScale &DefaultScale()
{
    // Built once on first use; the lines after the fifth stay empty, with SecondGrade 0.
    static const LetterGradeScale scale = [] {
        LetterGradeScale s{};
        s[0] = {90, 100, QStringLiteral("A")};
        s[1] = {80, 89, QStringLiteral("B")};
        s[2] = {70, 79, QStringLiteral("C")};
        s[3] = {60, 69, QStringLiteral("D")};
        s[4] = {0, 59, QStringLiteral("F")};
        return s;
    }();
    return scale;
}

std::optional<QString> LetterFor(const LetterGradeScale &scale, qint16 percent)
{
    std::optional<QString> letter;
    for (const GradeLine &line : scale) {
        // A line with upper bound 0 never matches, even for a percentage of 0.
        if (line.SecondGrade == 0)
            continue;
        // A later match overwrites an earlier one, which makes the lowest matching line win.
        if (line.FirstGrade <= percent && percent <= line.SecondGrade)
            letter = line.LetterGrade;
    }
    return letter;
}

const char *const kOverlapMessage
    = QT_TRANSLATE_NOOP("GradeScale", "Please make sure your grade parameters do not overlap each other.");
const char *const kGapMessage
    = QT_TRANSLATE_NOOP("GradeScale",
                        "Please make sure there are no point gaps larger than 1 between the second grade parameter "
                        "on one line and the first grade parameter on a previous line.");

QString BadBoundMessage(int line)
{
    // The line index counts from 0, the message from 1.
    return QCoreApplication::translate("GradeScale",
                                       "Please enter a number from -32768 to 32767 in both grade parameter boxes of "
                                       "line %1.")
        .arg(line + 1);
}

namespace {

// A bound is a plain decimal number, perhaps with a fraction, that still
// fits a whole percentage once it is rounded for storing.
std::optional<double> boundValue(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!decimal.match(t).hasMatch())
        return std::nullopt;
    const double value = t.toDouble();
    // Rounded half to even, the value must fit -32768..32767: "32767.4" passes, "32767.6" does
    // not.
    if (!ReadWholeNumber(t))
        return std::nullopt;
    return value;
}

} // namespace

bool ValidateScale(const ScaleTexts &texts, const std::function<void(const QString &)> &report)
{
    return ValidateScale(texts, [&report](const QString &message, const std::vector<BoundBox> &) { report(message); });
}

bool ValidateScale(const ScaleTexts &texts,
                   const std::function<void(const QString &, const std::vector<BoundBox> &)> &report)
{
    std::array<double, kScaleLines> first{}, second{};
    bool readable = true;
    for (int i = 0; i < kScaleLines; ++i) {
        const auto a = boundValue(texts[i].first);
        const auto b = boundValue(texts[i].second);
        if (!a || !b) {
            // The box named is the lower one when it failed, else the upper one.
            report(BadBoundMessage(i), {BoundBox{i, bool(a)}});
            readable = false;
            // Parsing goes on so that every unreadable line gets its own message.
            continue;
        }
        first[i] = *a;
        second[i] = *b;
    }
    if (!readable)
        return false;

    bool passed = true;
    for (int i = 0; i + 1 < kScaleLines; ++i) {
        const int k = i + 1;
        // Both rules are about the lower bound of one line and the upper
        // bound of the line under it.
        const std::vector<BoundBox> pair{{i, false}, {k, true}};
        // Example: a line from 80 above a line up to 80 overlap; an upper bound of 0 below is
        // exempt.
        if (second[k] >= first[i] && second[k] != 0) {
            report(QCoreApplication::translate("GradeScale", kOverlapMessage), pair);
            passed = false;
        }
        if (first[i] - second[k] > 1) {
            report(QCoreApplication::translate("GradeScale", kGapMessage), pair);
            passed = false;
        }
    }
    return passed;
}
