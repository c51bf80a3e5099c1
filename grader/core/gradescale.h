// The letter grade scale: fifteen lines of inclusive percentage ranges with
// their letters, the built-in default, the percentage-to-letter lookup and
// the checks a scale must pass before it is stored.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <QString>
#include <vector>

struct GradeLine {
    qint16 FirstGrade = 0;  // lowest percentage of the line, inclusive
    qint16 SecondGrade = 0; // highest percentage, inclusive; 0 marks an empty line
    QString LetterGrade;

    bool operator==(const GradeLine &) const = default;
};

inline constexpr int kScaleLines = 15;
// A letter grade is a word or two ("A+", "Very Good"); anything longer is a
// slip of the keyboard or a damaged file, and would slow every repaint.
inline constexpr int kMaxLetterLength = 40;
using LetterGradeScale = std::array<GradeLine, kScaleLines>;

const LetterGradeScale &DefaultScale();

// The letter for a percentage; when several lines match, the lowest line in
// the table wins. Nothing when no line matches.
std::optional<QString> LetterFor(const LetterGradeScale &scale, qint16 percent);

// The two bound texts of one line as the teacher typed them.
struct BoundTexts {
    QString first;
    QString second;
};
using ScaleTexts = std::array<BoundTexts, kScaleLines>;

// In English; reported translated (context "GradeScale").
extern const char *const kOverlapMessage;
extern const char *const kGapMessage;
// Shown for a line whose bound is not a number or will not fit when stored.
QString BadBoundMessage(int line);

// Checks the neighbouring lines of a typed scale, reporting one message per
// broken rule in line order. Returns true when no message was reported.
bool ValidateScale(const ScaleTexts &texts, const std::function<void(const QString &)> &report);

// One bound box of a typed scale: its line, and whether it is the upper bound.
struct BoundBox {
    int line = 0;
    bool upper = false;
    bool operator==(const BoundBox &) const = default;
};
// As above, with each message the boxes that break its rule, in the order
// they stand on screen.
bool ValidateScale(const ScaleTexts &texts,
                   const std::function<void(const QString &, const std::vector<BoundBox> &)> &report);
