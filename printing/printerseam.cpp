#include "printerseam.h"

#include "qtpagesurface.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

std::unique_ptr<PageSurface> DefaultPrinterSeam::open()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::make_unique<QtPageSurface>(nullptr);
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
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_path);
    return std::make_unique<QtPageSurface>(std::move(printer));
}
