// What list printing needs of a printed page: its printable size, fonts and
// text measurement, a text cursor, boxes and page control. All
// lengths are twips from the top left corner of the printable area.
#pragma once

#include <QString>
#include <stdexcept>

// A failure of the page surface or of the printing itself, with the number
// and description that the failure message shows.
struct PrintFailure {
    int number;
    QString description;
};

// The colours list printing draws with, as 0x00BBGGRR or system colours.
using PageColor = qint32;

class PageSurface {
public:
    virtual ~PageSurface() = default;

    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    virtual double fontSize() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setUnderline(bool on) = 0;
    virtual double textWidth(const QString &text) const = 0;
    virtual double textHeight(const QString &text) const = 0;
    virtual double cursorX() const = 0;
    virtual double cursorY() const = 0;
    virtual void setCursorX(double x) = 0;
    virtual void setCursorY(double y) = 0;
    // Draws the text at the cursor without a background, then moves the
    // cursor to the start of the next line.
    virtual void printText(const QString &text) = 0;
    // Both corners are part of the box.
    virtual void box(double x1, double y1, double x2, double y2, PageColor color, bool filled) = 0;
    virtual void setCopyDrawMode() = 0;
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
};
