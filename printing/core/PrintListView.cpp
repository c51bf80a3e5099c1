/*
 * Prints a list view as a table on a page surface. A Printer scales the column widths to 90% of
 * the page width and prints the optional title. It then writes a header row and one outlined row
 * per item, starting a new page, with its own header and a page number, whenever the next row
 * would come too close to the foot. gPrintListView wraps it, showing the busy pointer for the
 * whole job and turning a failure into the failure message.
 */
#include "PrintListView.h"

#include "fittedtext.h"

#include <cmath>
#include <QCoreApplication>

namespace {

constexpr PageColor kShadow = PageColor(0x80000010u); // system button shadow
constexpr PageColor kFace = PageColor(0x8000000Fu);   // system button face
constexpr PageColor kHighlight = 245 + 256 * 245 + 65536 * 245;
constexpr PageColor kGrid = 1; // RGB(1, 0, 0): prints as black

double round(double v) { return std::nearbyint(v); } // halves to even

class Printer {
public:
    Printer(PageSurface &page, const ListDescription &list, const PrintEnvironment &env)
        : m_page(page), m_list(list), m_px(env.px), m_py(env.py)
    {
    }

    void run(const QString &title)
    {
        // Widths are summed with rounding at each step; a zero total (no columns, or all of width
        // 0) cannot be scaled.
        double T = 0;
        for (const ListColumn &c : m_list.columns)
            T = round(T + c.width);
        if (T == 0)
            throw PrintFailure{11, QCoreApplication::translate("PrintListView", "Division by zero")};
        const double W = m_page.pageWidth();
        // Twips of page per twip of column: widths 1500 and 3000 on a 9000-wide page give T =
        // 4500, f = 1.8, and cells of 2700 and 5400 twips.
        m_f = 0.9 * W / T;
        // A margin of 2.5% of the page width, 225 twips on a 9000-wide page.
        m_left = round((W - 0.95 * W) / 2);
        const double S = m_page.fontSize();

        m_top = 0;
        if (!title.isEmpty()) {
            m_page.setFontSize(12);
            m_page.setCursorX(W / 2 - m_page.textWidth(title) / 2);
            m_page.setUnderline(true);
            m_page.printText(title);
            m_page.setUnderline(false);
            m_page.setFontSize(S);
            // printText left the cursor on the line after the title; twice that is where the table
            // starts.
            m_top = round(2 * m_page.cursorY());
        }

        // Twenty display pixels, 300 twips when py is 15; the foot, three rows above the page's
        // bottom, is where the page number goes.
        m_rowHeight = round(20.0 * m_py);
        m_foot = m_page.pageHeight() - 3 * m_rowHeight;
        m_page.setCursorY(m_top);
        m_page.setCopyDrawMode();
        headerRow();

        int n = 0;
        double y0 = m_top;
        double y1 = m_top + m_rowHeight;
        for (const ListItem &item : m_list.items) {
            // y1 is the previous row's bottom; once it passes two rows above the foot, the item
            // goes on a new page.
            if (y1 > m_foot - 2 * m_rowHeight) {
                // Every page starts with the header row, so that a page
                // handed out on its own still says what its columns are.
                pageNumber(++n);
                m_page.newPage();
                m_page.setCursorY(m_top);
                headerRow();
                // The header fills the first row of the new page, so the item goes in the second.
                y0 = m_top + m_rowHeight;
            } else {
                y0 += m_rowHeight;
            }
            y1 = y0 + m_rowHeight;
            itemRow(item, y0, y1);
        }
        // n counts the pages already ended, so this numbers the last one.
        pageNumber(n + 1);
        m_page.endDocument();
    }

private:
    double cellTextX(const ListColumn &c, double x, double tw) const
    {
        const double w = c.width * m_f;
        switch (c.alignment) {
        // Right- and left-aligned text stands five display pixels from the cell's edge.
        case ColumnAlignment::Right: return x + w - tw - 5 * m_px;
        case ColumnAlignment::Centre: return x + (w - tw) / 2;
        case ColumnAlignment::Left: break;
        }
        return x + 5 * m_px;
    }

    void headerRow()
    {
        m_page.setBold(true);
        double x = m_left;
        const double y0 = m_top, y1 = m_top + m_rowHeight;
        for (const ListColumn &c : m_list.columns) {
            const double right = round(x + c.width * m_f);
            // Light top and left edge, dark right and bottom edge.
            m_page.box(x, y0, right, y1, kShadow, true);
            m_page.box(x, y0, right - m_px, y1, kHighlight, true);
            m_page.box(x + m_px, y0 + m_py, right, y1, kShadow, true);
            m_page.box(x + m_px, y0 + m_py, right - m_px, y1 - m_py, kFace, true);
            // Centred vertically in the row, then pushed down one pixel past the light top edge.
            m_page.setCursorY((m_rowHeight - m_page.textHeight(c.header)) / 2 + y0 + m_py);
            m_page.setCursorX(cellTextX(c, x, m_page.textWidth(c.header)));
            m_page.printText(c.header);
            x = right;
        }
        m_page.setBold(false);
    }

    void itemRow(const ListItem &item, double y0, double y1)
    {
        double x = m_left;
        for (const ListColumn &c : m_list.columns) {
            // QStringList::value gives an empty string for a sub-item the item lacks.
            const QString text = c.index == 1 ? item.text : item.subItems.value(c.index - 2);
            const double cw = round(c.width * m_f);
            const double right = x + cw;
            // Cut to the cell's width less the five-pixel margin.
            const QString shown = FittedText(m_page, text, cw - 5 * m_px);
            m_page.box(x, y0, right, y1, kGrid, false);
            m_page.setCursorY((m_rowHeight - m_page.textHeight(shown)) / 2 + y0 + m_py);
            m_page.setCursorX(cellTextX(c, x, m_page.textWidth(shown)));
            m_page.printText(shown);
            x = right;
        }
    }

    // One row's height below the lowest row a page can hold, so that the
    // number stands clear of the table.
    void pageNumber(int p)
    {
        const QString text = QCoreApplication::translate("PrintListView", "Page %1").arg(p);
        m_page.setCursorX(m_page.pageWidth() / 2 - m_page.textWidth(text) / 2);
        m_page.setCursorY(m_foot);
        m_page.printText(text);
    }

    PageSurface &m_page;
    const ListDescription &m_list;
    const int m_px, m_py;
    double m_f = 0, m_left = 0, m_top = 0, m_rowHeight = 0, m_foot = 0;
};

} // namespace

QString PrintFailureText(const PrintFailure &failure)
{
    // The English text, line breaks included, is also the translation's key.
    return QCoreApplication::translate("PrintListView",
                                       "gPrintListView() failed with the following error:-\r\n\r\nError Number: "
                                       "%1\r\nDescription:%2")
        .arg(QString::number(failure.number), failure.description);
}

bool gPrintListView(PageSurface &page, const ListDescription &list, const QString &title, const PrintEnvironment &env)
{
    env.busyPointer(true);
    try {
        // Each path clears the busy pointer before showing a message or returning; any
        // std::exception is reported as number 7 with its what() text.
        Printer(page, list, env).run(title);
    } catch (const PrintFailure &failure) {
        env.busyPointer(false);
        env.failureMessage(PrintFailureText(failure), env.failureTitle);
        return false;
    } catch (const std::exception &e) {
        env.busyPointer(false);
        env.failureMessage(PrintFailureText({7, QString::fromLocal8Bit(e.what())}), env.failureTitle);
        return false;
    }
    env.busyPointer(false);
    return true;
}
