#include "glyphimages.h"

#include <cmath>
#include <QPainter>
#include <QTextLayout>

namespace {

// The images together take at most this many KiB, the least recently drawn
// going first. A glyph has an image for each place it is drawn at (the
// part of a pixel it starts at changes how it is filled): the timer
// window's digits of a ten-minute countdown take about 1.1 MiB (4.2 MiB at
// twice the density), every time up to 99:59 about 1.5 MiB. In projector
// mode on a 1920 x 1080 screen every glyph of a countdown fits, and on a
// larger screen at least the seconds' last digit, which changes every
// second.
constexpr qsizetype kBudgetKb = 16 * 1024;

// QPainter keeps where a text starts to 1/64 of a pixel, cutting towards
// zero.
qreal Fixed(qreal v) { return int(v * 64) / 64.0; }

QList<QGlyphRun> MovedBy(QList<QGlyphRun> runs, const QPointF &by)
{
    for (QGlyphRun &run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &p : positions)
            p += by;
        run.setPositions(positions);
    }
    return runs;
}

// The one line of a text, laid out as QPainter lays out what it draws.
struct Line {
    QTextLayout layout;
    QTextLine line;
    Line(const QString &text, const QFont &font, QPaintDevice *device) : layout(text, font, device)
    {
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
    bool valid() const { return line.isValid() && layout.lineCount() == 1; }
};

} // namespace

GlyphImages::GlyphImages() : m_images(kBudgetKb) { }

bool GlyphImages::Holds(const QString &text)
{
    for (const QChar c : text)
        if (!c.isDigit() && c != QLatin1Char(':') && c != QLatin1Char('+'))
            return false;
    return true;
}

QList<QGlyphRun> GlyphImages::InRect(const QString &text, const QFont &font, QPaintDevice *device, const QRect &rect,
                                     Qt::Alignment alignment)
{
    const Line l(text, font, device);
    if (!l.valid() || font.styleStrategy() & QFont::NoAntialias)
        return {};
    const qreal width = l.line.naturalTextWidth(), advance = l.line.horizontalAdvance();
    const qreal height = l.line.ascent() + l.line.descent();
    qreal x = 0, y = 0, boundsX = 0;
    if (alignment & Qt::AlignBottom)
        y = rect.height() - height;
    else if (alignment & Qt::AlignVCenter)
        y = (rect.height() - height) / 2;
    if (alignment & Qt::AlignRight) {
        x = rect.width() - advance;
        boundsX = rect.width() - width;
    } else if (alignment & Qt::AlignHCenter) {
        x = (rect.width() - advance) / 2;
        boundsX = (rect.width() - width) / 2;
    }
    if (!QRectF(rect).contains(QRectF(rect.x() + boundsX, rect.y() + y, width, height)))
        return {};
    return MovedBy(l.layout.glyphRuns(), QPointF(Fixed(rect.x() + x), Fixed(rect.y() + y)));
}

QList<QGlyphRun> GlyphImages::FromBaseline(const QString &text, const QFont &font, QPaintDevice *device,
                                           const QPointF &baseline)
{
    const Line l(text, font, device);
    if (!l.valid() || font.styleStrategy() & QFont::NoAntialias)
        return {};
    return MovedBy(l.layout.glyphRuns(), QPointF(Fixed(baseline.x()), Fixed(baseline.y()) - l.line.ascent()));
}

// An image is filled at the same place, in the painter's own coordinates,
// as the glyph is drawn: Qt works out a glyph's curves there, and the
// least bit of rounding differs at any other place. On the device it is
// only moved by whole pixels.
bool GlyphImages::draw(QPainter &p, const QList<QGlyphRun> &glyphs, const QColor &ink)
{
    const QTransform t = p.deviceTransform();
    if (glyphs.isEmpty() || t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0
        || p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0
        || !p.testRenderHint(QPainter::TextAntialiasing) || p.layoutDirection() == Qt::RightToLeft)
        return false;
    const QPointF whole(std::floor(t.dx()), std::floor(t.dy()));
    const QTransform drawnAs(t.m11(), 0, 0, t.m22(), t.dx() - whole.x(), t.dy() - whole.y());
    if (drawnAs != m_drawnAs || ink.rgba() != m_ink) {
        clear();
        m_drawnAs = drawnAs;
        m_ink = ink.rgba();
    }

    p.save();
    // Whole device pixels from here on: the painter only moves.
    p.setWorldTransform(QTransform::fromTranslate(t.dx(), t.dy()) * t.inverted() * p.worldTransform());
    for (const QGlyphRun &run : glyphs) {
        if (run.rawFont() != m_font) {
            clear();
            m_font = run.rawFont();
        }
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const Key key{indexes[i], qRound64(positions[i].x() * 64), qRound64(positions[i].y() * 64)};
            Image *image = m_images.object(key);
            const bool made = !image;
            if (made)
                image = make(m_font, indexes[i], positions[i]);
            p.drawImage(whole + image->at - QPointF(t.dx(), t.dy()), image->image);
            ++m_drawn;
            if (made)
                m_images.insert(key, image, image->image.sizeInBytes() / 1024 + 1);
        }
    }
    p.restore();
    return true;
}

GlyphImages::Image *GlyphImages::make(const QRawFont &font, quint32 glyph, const QPointF &at) const
{
    const QRectF onDevice = m_drawnAs.mapRect(font.boundingRect(glyph).translated(at));
    // Two pixels more all round for the antialiased edge.
    const QPoint corner(int(std::floor(onDevice.left())) - 2, int(std::floor(onDevice.top())) - 2);
    const QSize size(int(std::ceil(onDevice.right())) + 2 - corner.x(),
                     int(std::ceil(onDevice.bottom())) + 2 - corner.y());
    auto *made = new Image{QImage(size, QImage::Format_ARGB32_Premultiplied), corner};
    made->image.fill(Qt::transparent);
    QPainter g(&made->image);
    g.setWorldTransform(m_drawnAs * QTransform::fromTranslate(-corner.x(), -corner.y()));
    g.setPen(QColor::fromRgba(m_ink));
    QGlyphRun one;
    one.setRawFont(font);
    one.setGlyphIndexes({glyph});
    one.setPositions({at});
    g.drawGlyphRun(QPointF(), one);
    return made;
}

void GlyphImages::clear() { m_images.clear(); }
