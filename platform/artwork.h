// The program's pictures, drawn in code: toolbar images and the small
// pictures beside the launcher's buttons.
#pragma once

#include <QIcon>
#include <QPixmap>

enum class Art {
    Help,
    Website,
    Exit,
    Clear,
    Print,
    Card,
    Letter,
    Palette,
    Clock,
    Checkmark,
    Markwell,
    Rotaboard,
    Spellwick,
    Sumdeck,
    Bell,
    Banner,
    MoreButtons
};

// A 32 x 32 picture (the banner is 56 x 308), drawn with the given number
// of device pixels to a unit.
QPixmap DrawnPicture(Art art, qreal devicePixelRatio = 1);
// The picture as sharp as the screen shows text.
QPixmap DrawnPictureForScreen(Art art);
QIcon DrawnIcon(Art art);
