// Colours are kept as the raw 32-bit value the settings files hold: an RGB
// colour 0x00BBGGRR, or a system colour with the top bit set. They become a
// QColor only when something is painted, so what was read is written back
// unchanged.
#pragma once

#include <QColor>

class QWidget;

constexpr qint32 RgbValue(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr qint32 SystemColorValue(int index) { return qint32(0x80000000u | unsigned(index)); }

inline constexpr qint32 kButtonFace = SystemColorValue(15);
inline constexpr qint32 kButtonShadow = SystemColorValue(16);

QColor ToQColor(qint32 value);
qint32 FromQColor(const QColor &color);

// Paints a widget's background (for a text box, its base) in a colour.
void PaintBackground(QWidget *widget, qint32 value);
// The colour last painted by PaintBackground, or the button face.
qint32 BackgroundOf(const QWidget *widget);
