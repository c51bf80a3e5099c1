// A page surface that records what is printed on it, with text metrics that
// can be worked out by hand: 100 twips a character at 10 points (scaled
// with the size) and twice the point size in twips high.
#pragma once

#include "pagesurface.h"

#include <QStringList>

// What reached the page: "text X Y [TEXT] SIZE[ bold][ underline]",
// "fill|line X1 Y1 X2 Y2 COLOUR", "picture KEY X Y W H", "new page", "end".
struct PageLog {
    QStringList ops;
    QStringList texts() const { return ops.filter(QStringLiteral("text ")); }
    QStringList printedTexts() const
    {
        QStringList out;
        for (const QString &op : texts())
            out << op.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
        return out;
    }
    int count(const QString &op) const { return int(ops.count(op)); }
};

class RecordingPage final : public PageSurface {
public:
    RecordingPage(PageLog &log, double w, double h) : m_log(log), m_w(w), m_h(h) { }

    double pageWidth() const override { return m_w; }
    double pageHeight() const override { return m_h; }
    double fontSize() const override { return m_size; }
    void setFontSize(double points) override { m_size = points; }
    void setBold(bool on) override { m_bold = on; }
    void setUnderline(bool on) override { m_underline = on; }
    double textWidth(const QString &text) const override
    {
        ++measured;
        return text.size() * 10.0 * m_size;
    }
    mutable int measured = 0; // how many times a text was measured
    double textHeight(const QString &) const override { return 20.0 * m_size; }
    double cursorX() const override { return m_x; }
    double cursorY() const override { return m_y; }
    void setCursorX(double x) override { m_x = x; }
    void setCursorY(double y) override { m_y = y; }
    void printText(const QString &text) override
    {
        QString style = QString::number(m_size);
        if (m_bold)
            style += QStringLiteral(" bold");
        if (m_underline)
            style += QStringLiteral(" underline");
        m_log.ops << QStringLiteral("text %1 %2 [%3] %4").arg(m_x).arg(m_y).arg(text, style);
        m_x = 0;
        m_y += textHeight(text);
    }
    void box(double x1, double y1, double x2, double y2, PageColor color, bool filled) override
    {
        m_log.ops << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(filled ? QStringLiteral("fill") : QStringLiteral("line"))
                         .arg(x1)
                         .arg(y1)
                         .arg(x2)
                         .arg(y2)
                         .arg(quint32(color), 0, 16);
    }
    void setCopyDrawMode() override { }
    void newPage() override
    {
        if (failOnNewPage)
            throw PrintFailure{482, QStringLiteral("The printer could not start a new page.")};
        m_log.ops << QStringLiteral("new page");
    }
    void endDocument() override { m_log.ops << QStringLiteral("end"); }

    bool failOnNewPage = false;

private:
    PageLog &m_log;
    double m_w, m_h, m_size = 10, m_x = 0, m_y = 0;
    bool m_bold = false, m_underline = false;
};
