// The keys a teacher can press in Quillbox's windows whatever the window:
// Ctrl+Q ends the program as the launcher's Exit does, and F1 shows the
// help in the windows whose own commands do not already offer it.
#pragma once

struct AppContext;
class QWidget;

// Given to each window as the registry creates it.
void AddSharedKeys(AppContext &ctx, QWidget *window);
