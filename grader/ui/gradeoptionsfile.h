// The grade calculator's options file, "\MarkwellSettings\Options.txt",
// beside the grader settings. It is read once, at start-up: from then on
// the options in memory are what the teacher set, and each change is
// written at once. A missing file leaves every option off; one that is
// there but cannot be read is kept and told about, as the other settings
// files are.
#pragma once

#include "gradeoptions.h"

#include <QString>

struct AppContext;
class ProgramFolder;

namespace GradeOptionsFile {
extern const QString kFile;
// Makes the file one of the program's settings files.
void Register(AppContext &ctx);
// Reads the file into memory the first time only: a later reload of the
// scale must not undo an option whose save failed.
void Load(AppContext &ctx);
// Writes the options in memory; a failure is told, and memory keeps them.
bool Save(AppContext &ctx);
// The options in the file, read quietly (all off when it cannot be read),
// for the command line before any window exists.
GradeOptions Peek(const ProgramFolder &folder);
} // namespace GradeOptionsFile
