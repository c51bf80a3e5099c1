// The page surface on a QPrinter, or on a QPdfWriter for a PDF document:
// twips become device pixels in one place, fonts keep their sizes in
// points, and drawing begins with the first use.
#pragma once

#include "pagesurface.h"

#include <memory>
#include <QFont>
#include <QPainter>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

class QtPageSurface final : public PageSurface {
public:
    // A surface without a printer fails on first use.
    explicit QtPageSurface(std::unique_ptr<QPrinter> printer);
    explicit QtPageSurface(std::unique_ptr<QPdfWriter> pdf);
    ~QtPageSurface() override;

    double pageWidth() const override;
    double pageHeight() const override;
    double fontSize() const override { return m_font.pointSizeF(); }
    void setFontSize(double points) override { m_font.setPointSizeF(points); }
    void setBold(bool on) override { m_font.setBold(on); }
    void setUnderline(bool on) override { m_font.setUnderline(on); }
    double textWidth(const QString &text) const override;
    double textHeight(const QString &text) const override;
    double cursorX() const override { return m_x; }
    double cursorY() const override { return m_y; }
    void setCursorX(double x) override { m_x = x; }
    void setCursorY(double y) override { m_y = y; }
    void printText(const QString &text) override;
    void box(double x1, double y1, double x2, double y2, PageColor color, bool filled) override;
    void setCopyDrawMode() override;
    void newPage() override;
    void endDocument() override;

private:
    QPrinter &printer() const;
    QPagedPaintDevice &device() const; // the printer, or the PDF document
    int resolution() const;
    QRectF pageRect() const; // in device pixels
    QPainter &painter();
    double dev(double twips) const; // twips to device pixels
    double twips(double device) const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPdfWriter> m_pdf;
    QPainter m_painter;
    QFont m_font;
    double m_x = 0, m_y = 0;
};
