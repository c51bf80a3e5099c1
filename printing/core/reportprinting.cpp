/*
 * Prints a report on a page surface from top to bottom: the optional title, columns of label and
 * value lines, a bar chart laid out by LayOutBars, and a table whose header row repeats on every
 * page, with a page number at each foot. Each part takes the y where the previous one ended and
 * returns where the next may start. PrintReport runs one ReportPrinter under the busy pointer and
 * reports a PrintFailure through the environment's failure message.
 */
#include "reportprinting.h"

#include "barchart.h"
#include "fittedtext.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

constexpr PageColor kGrid = 1;                                // RGB(1, 0, 0): prints as black
constexpr PageColor kHeading = 230 + 256 * 230 + 65536 * 230; // a light grey
constexpr PageColor kBars = 192 * 65536;                      // the dark blue of the grader's letter

class ReportPrinter {
public:
    // The printable band is the middle 90% of the page width; a row is twenty display pixels tall,
    // and the foot lies two rows above the bottom, where page numbers go.
    ReportPrinter(PageSurface &page, const Report &report, const PrintEnvironment &env)
        : m_page(page), m_report(report), m_width(0.9 * page.pageWidth()), m_left(0.05 * page.pageWidth()),
          m_row(std::nearbyint(20.0 * env.py)), m_foot(page.pageHeight() - 2 * m_row), m_size(page.fontSize())
    {
    }

    void run()
    {
        m_page.setCopyDrawMode();
        double y = title();
        y = lines(y);
        y = chart(y);
        table(y);
        pageNumber();
        m_page.endDocument();
    }

private:
    double lineHeight() const { return m_page.textHeight(QStringLiteral("X")); }

    // The text in its current font at the middle of a box, or from its
    // left edge; cut short to the box's width.
    void write(const QString &text, const QRectF &box, ColumnAlignment alignment = ColumnAlignment::Centre)
    {
        // A quarter row of space on either side of the text inside the box.
        const double margin = m_row / 4;
        const QString shown = FittedText(m_page, text, box.width() - 2 * margin);
        const double width = m_page.textWidth(shown);
        m_page.setCursorY(box.top() + (box.height() - m_page.textHeight(shown)) / 2);
        switch (alignment) {
        case ColumnAlignment::Left: m_page.setCursorX(box.left() + margin); break;
        case ColumnAlignment::Right: m_page.setCursorX(box.right() - margin - width); break;
        case ColumnAlignment::Centre: m_page.setCursorX(box.center().x() - width / 2); break;
        }
        m_page.printText(shown);
    }

    double title()
    {
        m_page.setCursorY(0);
        if (m_report.title.isEmpty())
            return 0;
        m_page.setFontSize(12);
        m_page.setUnderline(true);
        m_page.setCursorX(m_page.pageWidth() / 2 - m_page.textWidth(m_report.title) / 2);
        m_page.printText(m_report.title);
        m_page.setUnderline(false);
        m_page.setFontSize(m_size);
        // One row of space under the title's line.
        return m_page.cursorY() + m_row;
    }

    // The columns of lines side by side; in each, the values stand clear
    // of its widest label, in bold.
    double lines(double y)
    {
        const auto &columns = m_report.columns;
        if (columns.empty())
            return y;
        // Each column gets an equal share of the width, and its lines are one text line tall;
        // values start one row to the right of the column's widest label.
        const double h = lineHeight(), width = m_width / double(columns.size());
        size_t tallest = 0;
        for (size_t c = 0; c < columns.size(); ++c) {
            double labels = 0;
            for (const auto &[label, value] : columns[c])
                labels = std::max(labels, m_page.textWidth(label));
            const double x = m_left + width * double(c), values = x + labels + m_row;
            for (size_t i = 0; i < columns[c].size(); ++i) {
                const double top = y + h * double(i);
                write(columns[c][i].first, QRectF(x, top, labels + m_row, h), ColumnAlignment::Left);
                m_page.setBold(true);
                write(columns[c][i].second, QRectF(values, top, x + width - values, h), ColumnAlignment::Left);
                m_page.setBold(false);
            }
            tallest = std::max(tallest, columns[c].size());
        }
        // Continues below the column with the most lines, plus a row of space.
        return y + h * double(tallest) + m_row;
    }

    double chart(double y)
    {
        if (m_report.bars.empty())
            return y;
        const double h = lineHeight();
        m_page.setBold(true);
        write(m_report.chartTitle, QRectF(m_left, y, m_width, h), ColumnAlignment::Left);
        m_page.setBold(false);
        // The chart frame is at most 3600 twips (two and a half inches) tall, or a quarter of the
        // page when that is less.
        const QRectF area(m_left, y + h, m_width, std::min(3600.0, m_page.pageHeight() / 4));
        m_page.box(area.left(), area.top(), area.right(), area.bottom(), kGrid, false);
        // Bars are laid out inside the frame, inset a row at each side and half a row at the top.
        for (const ChartBar &bar : LayOutBars(m_report.bars, area.adjusted(m_row, m_row / 2, -m_row, 0), h)) {
            // A bar of no height is skipped, since a box covers both its corners and would still
            // show a line.
            if (bar.bar.height() > 0)
                m_page.box(bar.bar.left(), bar.bar.top(), bar.bar.right(), bar.bar.bottom(), kBars, true);
            write(QString::number(bar.count), bar.above);
            write(bar.label, bar.below);
        }
        return area.bottom() + m_row;
    }

    void table(double y)
    {
        const ListDescription &t = m_report.table;
        double total = 0;
        for (const ListColumn &c : t.columns)
            total += c.width;
        // Nothing is printed without columns or with a non-positive total width, which the scaling
        // below divides by.
        if (t.columns.empty() || total <= 0)
            return;
        for (const ListColumn &c : t.columns)
            m_columns.push_back(m_width * c.width / total);
        // A header with no room for a row under it moves to the next page.
        if (y + 2 * m_row > m_foot)
            y = nextPage();
        y = headerRow(y);
        for (const ListItem &item : t.items) {
            if (y + m_row > m_foot)
                y = headerRow(nextPage());
            // Cells follow column position, item text first; a column's index is not consulted
            // here.
            QStringList cells{item.text};
            cells += item.subItems;
            row(y, cells, false);
            y += m_row;
        }
    }

    double headerRow(double y)
    {
        QStringList headers;
        for (const ListColumn &c : m_report.table.columns)
            headers << c.header;
        m_page.setBold(true);
        row(y, headers, true);
        m_page.setBold(false);
        return y + m_row;
    }

    void row(double y, const QStringList &cells, bool heading)
    {
        double x = m_left;
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const QRectF box(x, y, m_columns[c], m_row);
            if (heading)
                m_page.box(box.left(), box.top(), box.right(), box.bottom(), kHeading, true);
            m_page.box(box.left(), box.top(), box.right(), box.bottom(), kGrid, false);
            write(cells.value(qsizetype(c)), box, m_report.table.columns[c].alignment);
            x += m_columns[c];
        }
    }

    double nextPage()
    {
        pageNumber();
        m_page.newPage();
        // The page being left gets its number before the count rises; the new page starts at y 0.
        ++m_pages;
        return 0;
    }

    void pageNumber()
    {
        const QString text = QCoreApplication::translate("PrintListView", "Page %1").arg(m_pages);
        // Centred across the whole page, half a row below the foot; the "PrintListView" context
        // lets both printers share one translation.
        write(text, QRectF(0, m_foot + m_row / 2, m_page.pageWidth(), lineHeight()));
    }

    PageSurface &m_page;
    const Report &m_report;
    const double m_width, m_left, m_row, m_foot, m_size;
    std::vector<double> m_columns;
    int m_pages = 1;
};

} // namespace

bool PrintReport(PageSurface &page, const Report &report, const PrintEnvironment &env)
{
    env.busyPointer(true);
    try {
        ReportPrinter(page, report, env).run();
    } catch (const PrintFailure &failure) {
        env.busyPointer(false);
        env.failureMessage(PrintFailureText(failure), env.failureTitle);
        return false;
    }
    env.busyPointer(false);
    return true;
}
