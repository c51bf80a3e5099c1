/*
 * Draws each picture of the Art enum with QPainter into a transparent pixmap, in a square of 32 by
 * 32 units or a 56 by 308 strip for the banner, and caches the result for each picture and pixel
 * ratio. DrawnPicture is the one place that draws. DrawnPictureForScreen supplies the
 * application's pixel ratio, and ArtIconEngine wraps DrawnPicture for QIcon, so toolbars get
 * scaled and greyed versions when they ask. The small helpers draw the parts that several pictures
 * share: a rounded tile, a centred bold glyph and a sheet of paper.
 */
#include "artwork.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

// The 1.5 inset keeps the 1.5-wide outline inside the 32 by 32 square. The border is the fill made
// 1.5 times darker.
void tile(QPainter &p, const QColor &fill)
{
    p.setPen(QPen(fill.darker(150), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
}

// The text is centred in the full square whatever its length, so each caller picks a pixel size
// that fits: 22 for one letter, 15 for two, 11 for three characters.
void glyph(QPainter &p, const QString &text, int size, const QColor &color = Qt::white)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(size);
    p.setFont(f);
    p.setPen(color);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
}

void paper(QPainter &p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.setBrush(QColor(252, 252, 240));
    p.drawRect(QRectF(6.5, 3.5, 19, 25));
}

// A vertical gradient over the whole strip, with crosses every 46 units from y 30 while y stays
// below 300: at 30, 76, 122, 168, 214 and 260, which makes six crosses, each 18 units tall.
void banner(QPainter &p)
{
    QLinearGradient g(0, 0, 0, 308);
    g.setColorAt(0, QColor(20, 40, 140));
    g.setColorAt(1, QColor(120, 20, 40));
    p.fillRect(0, 0, 56, 308, g);
    p.setPen(QPen(QColor(255, 215, 80), 3));
    for (int y = 30; y < 300; y += 46) {
        p.drawLine(14, y, 42, y + 18);
        p.drawLine(42, y, 14, y + 18);
    }
}

// Every case draws in picture units; DrawnPicture has already set the pixel ratio, so no
// coordinate here needs scaling.
void draw(QPainter &p, Art art)
{
    switch (art) {
    case Art::Help: {
        tile(p, QColor(40, 110, 200));
        // Drawn rather than typed: the launcher's toolbar shows it at
        // start-up, and a bold font loaded for one mark is a tenth of that.
        QPainterPath hook;
        const QRectF round(10.5, 5.5, 11, 11);
        // The pen starts at 160 degrees on the circle and sweeps 250 degrees clockwise, since the
        // angle is negative, before the stem runs down to (16, 20).
        hook.arcMoveTo(round, 160);
        hook.arcTo(round, 160, -250);
        hook.lineTo(16, 20);
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 25), 2.2, 2.2);
        break;
    }
    case Art::Website:
        tile(p, QColor(30, 150, 120));
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(6, 6, 20, 20));
        p.drawEllipse(QRectF(11, 6, 10, 20));
        p.drawLine(6, 16, 26, 16);
        break;
    case Art::MoreButtons: // a toolbar's button for what does not fit: ">>"
        p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(6, 8), QPointF(14, 16), QPointF(6, 24)}));
        p.drawPolyline(QPolygonF({QPointF(17, 8), QPointF(25, 16), QPointF(17, 24)}));
        break;
    case Art::Exit:
        tile(p, QColor(190, 50, 50));
        p.setPen(QPen(Qt::white, 2));
        p.drawRect(QRectF(7, 6, 12, 20));
        p.drawLine(14, 16, 27, 16);
        p.drawLine(22, 11, 27, 16);
        p.drawLine(22, 21, 27, 16);
        break;
    case Art::Clear:
        tile(p, QColor(230, 150, 170));
        // save and restore keep the translation and rotation from reaching any later drawing on
        // this painter.
        p.save();
        p.translate(16, 16);
        p.rotate(-35);
        p.setPen(QPen(QColor(80, 40, 50), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-11, -6, 22, 12));
        p.setBrush(QColor(120, 140, 230));
        p.drawRect(QRectF(-11, -6, 8, 12));
        p.restore();
        break;
    case Art::Print:
        tile(p, QColor(110, 110, 120));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10, 5, 12, 9));
        p.setBrush(QColor(210, 210, 215));
        p.drawRoundedRect(QRectF(5, 13, 22, 10), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10, 19, 12, 8));
        break;
    case Art::Card:
        tile(p, QColor(240, 200, 80));
        paper(p);
        p.setPen(QPen(QColor(60, 60, 160), 1.5));
        for (int y = 9; y <= 24; y += 5)
            p.drawLine(9, y, 23, y);
        break;
    case Art::Letter:
        tile(p, QColor(150, 90, 190));
        glyph(p, QStringLiteral("A+"), 15);
        break;
    case Art::Palette:
        tile(p, QColor(250, 245, 230));
        p.setPen(Qt::NoPen);
        // Four dots, each a circle 7 units across centred on its listed point.
        for (auto [x, y, c] : {std::tuple{9, 9, QColor(220, 40, 40)},
                               {19, 8, QColor(40, 160, 60)},
                               {23, 17, QColor(40, 80, 220)},
                               {10, 19, QColor(240, 190, 0)}}) {
            p.setBrush(c);
            p.drawEllipse(QRectF(x - 3.5, y - 3.5, 7, 7));
        }
        break;
    case Art::Clock:
        p.setPen(QPen(QColor(30, 30, 30), 2));
        p.setBrush(QColor(255, 250, 220));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.drawLine(16, 16, 16, 8);
        p.drawLine(16, 16, 22, 19);
        break;
    case Art::Checkmark:
        paper(p);
        p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(9, 16), QPointF(14, 22), QPointF(24, 8)}));
        break;
    case Art::Markwell:
        tile(p, QColor(200, 40, 40));
        glyph(p, QStringLiteral("A"), 22);
        break;
    case Art::Rotaboard:
        tile(p, QColor(60, 120, 60));
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(7, 7, 18, 18));
        p.drawLine(16, 7, 16, 25);
        p.drawLine(7, 16, 25, 16);
        break;
    case Art::Spellwick:
        tile(p, QColor(230, 120, 30));
        glyph(p, QStringLiteral("Ab"), 15);
        break;
    case Art::Sumdeck:
        tile(p, QColor(30, 90, 160));
        glyph(p, QStringLiteral("2+3"), 11);
        break;
    case Art::Bell: {
        tile(p, QColor(250, 210, 60));
        QPainterPath bell;
        bell.moveTo(8, 23);
        bell.cubicTo(11, 19, 9, 7, 16, 7);
        bell.cubicTo(23, 7, 21, 19, 24, 23);
        bell.closeSubpath();
        p.setPen(QPen(QColor(120, 80, 0), 1.5));
        p.setBrush(QColor(255, 240, 170));
        p.drawPath(bell);
        p.drawEllipse(QRectF(14, 23, 4, 4));
        break;
    }
    case Art::Banner: banner(p); break;
    }
}

} // namespace

QPixmap DrawnPicture(Art art, qreal devicePixelRatio)
{
    // Each picture is drawn once for each pixel ratio, when first needed.
    // The drawing is in the picture's own units; the painter scales it to
    // the pixels, so a projector at twice the density gets twice the detail.
    static QHash<QPair<int, qreal>, QPixmap> drawn;
    // The key holds the exact ratio, so 1.25 and 1.5 are cached apart. Entries are only ever
    // added, never removed.
    const QPair<int, qreal> key{int(art), devicePixelRatio};
    auto it = drawn.find(key);
    if (it != drawn.end())
        return *it;
    const QSize size = art == Art::Banner ? QSize(56, 308) : QSize(32, 32);
    // At ratio 2, a 32 by 32 picture gets a 64 by 64 pixmap, and its device pixel ratio of 2 still
    // lays it out as 32 by 32.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // Transparent, because the clock, checkmark and arrows draw no tile and leave their corners
    // empty.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, art);
    p.end();
    // The pixmap is stored and returned in one step; QPixmap is implicitly shared, so the cache
    // and the caller hold one image.
    return *drawn.insert(key, pixmap);
}

// qApp's ratio is the highest of all the system's screens, so the picture is never drawn coarser
// than the sharpest screen needs.
QPixmap DrawnPictureForScreen(Art art) { return DrawnPicture(art, qApp->devicePixelRatio()); }

namespace {
// Draws its picture only when a toolbar is painted, so that the toolbar of
// a window made but not yet shown costs nothing until it is.
class ArtIconEngine final : public QIconEngine {
public:
    explicit ArtIconEngine(Art art) : m_art(art) { }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The painter's device knows the ratio of the surface actually being painted, so the
        // pixmap is asked for in device pixels and drawn into rect in logical units.
        const qreal scale = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }
    // The toolbars ask for the device pixels of their screen (size is in
    // device pixels, scale the screen's pixel ratio).
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        QPixmap p = DrawnPicture(m_art, scale);
        // A request at the drawn size needs no scaling: a 32 unit toolbar at ratio 1.5 asks for 48
        // by 48, which DrawnPicture already gives. Any other size is a smooth scale that keeps the
        // aspect ratio.
        if (p.size() != size) {
            p = p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.setDevicePixelRatio(scale);
        }
        // Only the disabled mode changes the picture, to greyscale; the other modes, and the
        // state, return the colour picture.
        if (mode == QIcon::Disabled) {
            QPixmap grey = QPixmap::fromImage(p.toImage().convertToFormat(QImage::Format_Grayscale8));
            grey.setDevicePixelRatio(scale);
            return grey;
        }
        return p;
    }
    // Each side is capped at 32, so QIcon never expects more than is drawn; a smaller request is
    // granted as asked.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size.boundedTo(QSize(32, 32)); }
    // The copy shares nothing but the Art value; the pictures themselves come from the shared
    // cache.
    QIconEngine *clone() const override { return new ArtIconEngine(m_art); }

private:
    Art m_art;
};
} // namespace

QIcon DrawnIcon(Art art) { return QIcon(new ArtIconEngine(art)); }
