// How the grade calculator reads the numbers typed into its boxes and turns
// a count of wrong answers into a percentage grade.
#pragma once

#include "numberreading.h"

#include <optional>
#include <QString>
#include <QStringView>

// LeadingNumber rounded half to even, or nothing when the result does not
// fit in -32768..32767 (a total typed as 40000, say).
std::optional<qint16> ReadWholeNumber(QStringView text);

// The percentage for a count of wrong answers out of a total (not 0), or
// nothing when it falls outside -32768..32767. A tiny amount is added before
// rounding so that exact halves go up: 87.5 reads as 88, 62.5 as 63.
std::optional<qint16> PercentForWrong(qint16 total, qint16 wrong);
