/*
 * Draws report pages on a QPrinter or a QPdfWriter, whichever the surface was built with, taking
 * every position and size in twips and converting them through dev and twips at the device's
 * resolution. The painter begins on the first drawing call, so a missing printer or one that will
 * not start fails there with a PrintFailure rather than when the surface is built. Text moves a
 * cursor down line by line; newPage and endDocument close pages and the job.
 */
#include "qtpagesurface.h"

#include "colors.h"
#include "controls.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinter>

namespace {
constexpr int kPrinterError = 482;
}

QtPageSurface::QtPageSurface(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer)), m_font(DesignFont(QStringLiteral("Arial"), 10))
{
}

QtPageSurface::QtPageSurface(std::unique_ptr<QPdfWriter> pdf)
    : m_pdf(std::move(pdf)), m_font(DesignFont(QStringLiteral("Arial"), 10))
{
}

QtPageSurface::~QtPageSurface()
{
    // A job left open by a failure is abandoned, not printed half-way.
    if (m_painter.isActive()) {
        if (m_printer)
            m_printer->abort();
        m_painter.end();
    }
}

QPrinter &QtPageSurface::printer() const
{
    if (!m_printer)
        throw PrintFailure{kPrinterError, QCoreApplication::translate("Printer", "There is no default printer.")};
    return *m_printer;
}

QPagedPaintDevice &QtPageSurface::device() const
{
    if (m_pdf)
        return *m_pdf;
    return printer();
}

int QtPageSurface::resolution() const { return m_pdf ? m_pdf->resolution() : printer().resolution(); }

QRectF QtPageSurface::pageRect() const
{
    return m_pdf ? QRectF(m_pdf->pageLayout().paintRectPixels(m_pdf->resolution()))
                 : printer().pageRect(QPrinter::DevicePixel);
}

QPainter &QtPageSurface::painter()
{
    if (!m_painter.isActive()) {
        if (!m_painter.begin(&device()))
            throw PrintFailure{kPrinterError,
                               QCoreApplication::translate("Printer", "The printer %1 could not start the document.")
                                   .arg(m_printer ? m_printer->printerName() : QStringLiteral("PDF"))};
        m_painter.setRenderHint(QPainter::Antialiasing, false);
    }
    return m_painter;
}

// At 1200 dots per inch, 720 twips (half an inch) are 600 device pixels; twips does the reverse.
double QtPageSurface::dev(double twips) const { return twips * resolution() / 1440.0; }
double QtPageSurface::twips(double device) const { return device * 1440.0 / resolution(); }

double QtPageSurface::pageWidth() const { return twips(pageRect().width()); }
double QtPageSurface::pageHeight() const { return twips(pageRect().height()); }

double QtPageSurface::textWidth(const QString &text) const
{
    return twips(QFontMetricsF(m_font, &device()).horizontalAdvance(text));
}

double QtPageSurface::textHeight(const QString &) const { return twips(QFontMetricsF(m_font, &device()).height()); }

void QtPageSurface::printText(const QString &text)
{
    QPainter &p = painter();
    p.setFont(m_font);
    p.setPen(Qt::black);
    const QFontMetricsF metrics(m_font, &device());
    // The cursor marks the top of the line, so the baseline sits one ascent below it. Afterwards
    // the cursor goes back to the left edge and drops one line height.
    p.drawText(QPointF(dev(m_x), dev(m_y) + metrics.ascent()), text);
    m_x = 0;
    m_y += twips(metrics.height());
}

void QtPageSurface::box(double x1, double y1, double x2, double y2, PageColor color, bool filled)
{
    QPainter &p = painter();
    const QRectF r(QPointF(dev(x1), dev(y1)), QPointF(dev(x2), dev(y2)));
    if (filled) {
        p.fillRect(r, ToQColor(color));
    } else {
        // A line as wide as a pixel of a 300 dots-per-inch printer.
        p.setPen(QPen(ToQColor(color), std::max(1.0, resolution() / 300.0)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
}

void QtPageSurface::setCopyDrawMode() { painter().setCompositionMode(QPainter::CompositionMode_SourceOver); }

void QtPageSurface::newPage()
{
    // Begins the document first, so a page break asked for before anything is drawn comes after a
    // begun first page.
    painter();
    if (!device().newPage())
        throw PrintFailure{kPrinterError,
                           QCoreApplication::translate("Printer", "The printer could not start a new page.")};
}

void QtPageSurface::endDocument()
{
    // painter() begins the document if nothing was drawn, so even an empty job is started and then
    // ended.
    if (!painter().end())
        throw PrintFailure{kPrinterError,
                           QCoreApplication::translate("Printer", "The printer could not finish the document.")};
}
