#include "twips.h"

#include <QWidget>

void PlaceTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void FixClientTwips(QWidget *widget, int width, int height) { widget->setFixedSize(Px(width), Px(height)); }
