/*
 * Applies twip boxes and sizes to widgets, each value converted to pixels through Px.
 */
#include "twips.h"

#include <QWidget>

void PlaceTwips(QWidget *widget, const TwipsBox &box) { widget->setGeometry(box.pixels()); }

void FixClientTwips(QWidget *widget, int width, int height) { widget->setFixedSize(Px(width), Px(height)); }
