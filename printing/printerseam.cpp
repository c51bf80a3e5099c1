#include "printerseam.h"

#include "qtpagesurface.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

std::unique_ptr<PageSurface> DefaultPrinterSeam::open()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::make_unique<QtPageSurface>(std::unique_ptr<QPrinter>());
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(QCoreApplication::translate("Printer", "Markwell 3.0 Grade Card"));
    return std::make_unique<QtPageSurface>(std::move(printer));
}

std::unique_ptr<PageSurface> ChosenPrinterSeam::open()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QCoreApplication::translate("Printer", "Markwell 3.0 Grade Card"));
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QtPageSurface>(std::move(printer));
}

std::unique_ptr<PageSurface> PdfPrinterSeam::open()
{
    if (!m_path.isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_path);
        return std::make_unique<QtPageSurface>(std::move(printer));
    }
    // The page and resolution a PDF printer would take, on a document in memory.
    QPrinter page(QPrinter::HighResolution);
    page.setOutputFormat(QPrinter::PdfFormat);
    m_buffer.close();
    m_document.clear();
    m_buffer.open(QIODevice::WriteOnly);
    auto pdf = std::make_unique<QPdfWriter>(&m_buffer);
    pdf->setResolution(page.resolution());
    pdf->setPageLayout(page.pageLayout());
    return std::make_unique<QtPageSurface>(std::move(pdf));
}
