// The printer's page surface as the desktop provides it: main wires the
// default printer, tests a PDF file or a recorder.
#pragma once

#include "pagesurface.h"

#include <memory>
#include <QBuffer>

class PrinterSeam {
public:
    virtual ~PrinterSeam() = default;
    // A page surface for one print job; nothing when the teacher cancelled.
    virtual std::unique_ptr<PageSurface> open() = 0;
};

// The desktop's default printer. Where printers exist but none is marked as
// the default, nothing is printed: the job fails with its message rather
// than going to a printer the teacher did not choose.
class DefaultPrinterSeam final : public PrinterSeam {
public:
    std::unique_ptr<PageSurface> open() override;
};

// A printer the teacher picks in the print dialog; nothing when the dialog
// is cancelled.
class ChosenPrinterSeam final : public PrinterSeam {
public:
    std::unique_ptr<PageSurface> open() override;
};

// A PDF document in place of a printer, on the page the default printer
// would use. Drawn in memory, it is document() once the job has ended, for
// the caller to save; given a path (as tests and benchmarks print), it is
// drawn straight into that file.
class PdfPrinterSeam final : public PrinterSeam {
public:
    PdfPrinterSeam() = default;
    explicit PdfPrinterSeam(QString path) : m_path(std::move(path)) { }
    std::unique_ptr<PageSurface> open() override;
    const QByteArray &document() const { return m_document; }

private:
    QString m_path;
    QByteArray m_document;
    QBuffer m_buffer{&m_document};
};
