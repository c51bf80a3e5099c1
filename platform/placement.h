// Where a window goes on the screen: centred with its frame, once more when
// the desktop has framed it (a moment after it is shown), and never larger
// than the screen can show whole.
#pragma once

#include <QSize>

class QScreen;
class QWidget;

// Centres the window, frame included, on the screen's available area (the
// primary screen when none is given).
void CentreOnScreen(QWidget *window, const QScreen *screen = nullptr);

// Centres it now and once more when the desktop frames it.
void CentreWhenFramed(QWidget *window, const QScreen *screen = nullptr);

// The size wanted, made small enough that the window and a desktop's frame
// fit the screen's available area.
QSize FitScreen(QSize wanted, const QScreen *screen = nullptr);
