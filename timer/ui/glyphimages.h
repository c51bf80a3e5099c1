// Very large text drawn from images of its glyphs. A glyph larger than
// Qt's glyph cache takes is filled from its outline at every repaint, and
// for the timer's digits that is nearly all the work of a tick. Here each
// glyph is filled once, into an image, exactly as it is drawn (at the same
// place, size, colour and scale), and from then on the image is copied:
// what shows is the same, pixel for pixel. The glyphs of a text are placed
// as QPainter::drawText places them.
#pragma once

#include <QCache>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QRawFont>
#include <QRgb>
#include <QTransform>

class QPainter;
class QPaintDevice;

class GlyphImages {
public:
    GlyphImages();

    // Only the characters of a time are kept as images: the digits, ':'
    // and '+'. Any other text is drawn as usual.
    static bool Holds(const QString &text);
    // One line of text as QPainter::drawText(rect, alignment, text) places
    // it, or nothing where it does not fit the rectangle (Qt then clips it
    // there, which an image cannot follow).
    static QList<QGlyphRun> InRect(const QString &text, const QFont &font, QPaintDevice *device, const QRect &rect,
                                   Qt::Alignment alignment);
    // As QPainter::drawText(baseline, text) places it.
    static QList<QGlyphRun> FromBaseline(const QString &text, const QFont &font, QPaintDevice *device,
                                         const QPointF &baseline);

    // Draws the glyphs in one colour, as QPainter::drawGlyphRun would. False,
    // having drawn nothing, where the painter turns or skews, blends in
    // another way, draws text without antialiasing, or is told to draw it
    // right to left (the glyphs were laid out left to right).
    bool draw(QPainter &p, const QList<QGlyphRun> &glyphs, const QColor &ink);
    // Lets the images go; they are made again as they are needed.
    void clear();
    // How many glyphs have been drawn from images, for tests.
    qint64 drawn() const { return m_drawn; }

private:
    struct Key {
        quint32 glyph;
        qint64 x, y; // where it is drawn, in 1/64 of a pixel
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &k, size_t seed = 0) { return qHashMulti(seed, k.glyph, k.x, k.y); }
    };
    struct Image {
        QImage image;
        QPoint at; // its top left corner on the device, from the whole pixel the painter starts at
    };
    Image *make(const QRawFont &font, quint32 glyph, const QPointF &at) const;

    // What every image was made for: the font, the ink and the painter's
    // scale with the part of a pixel it is moved by. A change of any of
    // them makes the images anew.
    QRawFont m_font;
    QRgb m_ink = 0;
    QTransform m_drawnAs;
    QCache<Key, Image> m_images;
    qint64 m_drawn = 0;
};
