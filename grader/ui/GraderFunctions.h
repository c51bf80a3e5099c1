// The grade computations as they act on the windows: they read the grader
// window's input boxes and write its display boxes, its grade list and the
// grade card's list.
#pragma once

#include <QString>

struct AppContext;

extern const QString kMessageTotalMissing;  // no total to grade
extern const QString kMessageTotalTooLarge; // a total over 999
extern const QString kMessageWrongTooLarge;

namespace GraderFunctions {
void BuildGradeList(AppContext &ctx);
void GradeSingle(AppContext &ctx);
void ClearGradeList(AppContext &ctx);
void ShowSelectedRow(AppContext &ctx);
} // namespace GraderFunctions
