// A class at a glance: over the students who can be graded, how many they
// are, their mean, median, highest and lowest percentage and how many have
// each letter; and how many rows cannot be graded. The percentages are
// those shown (to one decimal with decimals on, else whole).
#pragma once

#include "classgrading.h"

#include <vector>

struct LetterCount {
    QString letter;
    int count = 0;
    bool operator==(const LetterCount &) const = default;
};

struct ClassSummary {
    int students = 0; // graded
    int ungraded = 0; // rows with a name or a count that cannot be graded
    bool noTotal = false;
    // Of the graded students, in percent; meaningful when students > 0.
    double mean = 0;
    double median = 0;
    Percent highest, lowest;
    std::vector<LetterCount> letters; // every letter of the scale, in its order
    int withoutLetter = 0;            // graded, but the scale has no letter for them
};

ClassSummary SummariseClass(const ClassGrading &grading, const std::vector<ClassRow> &rows);

// The summary as the window shows it and the printed class carries it,
// label and value, translated (context "ClassSummary").
struct SummaryLine {
    QString label;
    QString value;
    bool letter = false; // the count of a letter (or of no letter)
};
std::vector<SummaryLine> SummaryLines(const ClassSummary &summary, const ClassGrading &grading);
