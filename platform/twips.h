// Window geometry is laid out in twips, 15 to a pixel on a 96 dots-per-inch
// display. Each value converts on its own, so that a control's place never
// collects rounding from its neighbours.
#pragma once

#include <cmath>
#include <QRect>

class QWidget;

inline constexpr int kTwipsPerPixel = 15;

inline int Px(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

// A control's place in twips: left, top, width, height, from the top left
// corner of what holds it.
struct TwipsBox {
    int left = 0, top = 0, width = 0, height = 0;
    QRect pixels() const { return QRect(Px(left), Px(top), Px(width), Px(height)); }
};

void PlaceTwips(QWidget *widget, const TwipsBox &box);
// A fixed client area of the given size in twips.
void FixClientTwips(QWidget *widget, int width, int height);
