// The grade computations as they act on the windows: they read the grader
// window's input boxes and write its display boxes, its grade list and the
// grade card's list.
#pragma once

#include <QString>

struct AppContext;

// The grader's messages, in English; shown translated (context "GraderFunctions").
extern const char *const kMessageTotalMissing;  // no total to grade
extern const char *const kMessageTotalTooLarge; // a total over 999
extern const char *const kMessageWrongTooLarge;

namespace GraderFunctions {
void BuildGradeList(AppContext &ctx);
void GradeSingle(AppContext &ctx);
void ClearGradeList(AppContext &ctx);
void ShowSelectedRow(AppContext &ctx);
} // namespace GraderFunctions
