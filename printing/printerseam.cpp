/*
 * Opens page surfaces for print jobs in three ways: on the desktop's default printer, on one
 * picked in the print dialog, or as a PDF written to a file or to a buffer in memory. Each returns
 * a surface that owns its device, or nothing when the dialog is cancelled.
 */
#include "printerseam.h"

#include "qtpagesurface.h"

#include <QFileInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

QPageSize LocalePaper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

std::unique_ptr<PageSurface> DefaultPrinterSeam::open(const PrintJob &job)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Having no default printer still yields a surface, one without a printer, whose first use
    // fails with the no-default-printer message.
    if (info.isNull())
        return std::make_unique<QtPageSurface>(std::unique_ptr<QPrinter>());
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(job.title);
    return std::make_unique<QtPageSurface>(std::move(printer));
}

std::unique_ptr<PageSurface> ChosenPrinterSeam::open(const PrintJob &job)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(LocalePaper());
    // The dialog offers the document's name, less anything after a dot,
    // as the file to print to; the job takes its title once it is chosen.
    printer->setDocName(QFileInfo(job.fileName).completeBaseName());
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    printer->setDocName(job.title);
    return std::make_unique<QtPageSurface>(std::move(printer));
}

std::unique_ptr<PageSurface> PdfPrinterSeam::open(const PrintJob &job)
{
    if (!m_path.isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(LocalePaper());
        printer->setDocName(job.title);
        printer->setOutputFileName(m_path);
        return std::make_unique<QtPageSurface>(std::move(printer));
    }
    // The page and resolution a PDF printer would take, on a document in memory.
    QPrinter page(QPrinter::HighResolution);
    page.setOutputFormat(QPrinter::PdfFormat);
    page.setPageSize(LocalePaper());
    // Each job starts the buffer anew, so document() holds only the latest job's PDF.
    m_buffer.close();
    m_document.clear();
    m_buffer.open(QIODevice::WriteOnly);
    auto pdf = std::make_unique<QPdfWriter>(&m_buffer);
    pdf->setResolution(page.resolution());
    pdf->setPageLayout(page.pageLayout());
    pdf->setTitle(job.title);
    return std::make_unique<QtPageSurface>(std::move(pdf));
}
