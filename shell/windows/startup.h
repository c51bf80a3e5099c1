// Quillbox in one picture: the launcher (frmMenu) opens the grade calculator
// (frmMake, with frmLetterGrade, frmCard and frmAbout) and the classroom
// timer (TeachingTimer, with frmSound). Every window lives in the registry
// of an AppContext, which also carries the desktop seams and the values
// that live for the whole run. main builds the context with the Qt seams;
// tests build it with recorders.
#pragma once

struct AppContext;

// Teaches the registry how to create each of the windows, and the
// program which settings files it keeps.
void DefineWindows(AppContext &ctx);

// Start-up: the launcher is created (reading both tools' settings into
// memory) and then shown, centred; every other window is made when first
// needed.
void StartQuillbox(AppContext &ctx);

// The end of the program, as the launcher's Exit and Ctrl+Q ask for it: at
// once, with no window's closing steps, once every changed settings file is
// written (Quillbox stays open when one cannot be).
void EndQuillbox(AppContext &ctx);
