// The printer's page surface as the desktop provides it: main wires the
// default printer, tests a PDF file or a recorder.
#pragma once

#include "pagesurface.h"

#include <memory>
#include <QBuffer>
#include <QPageSize>

// What a print job goes by: its title (the job's name in the printer's
// queue, the PDF's title) and the file name offered when the teacher prints
// to a file.
struct PrintJob {
    QString title;
    QString fileName;
};

class PrinterSeam {
public:
    virtual ~PrinterSeam() = default;
    // A page surface for one print job; nothing when the teacher cancelled.
    virtual std::unique_ptr<PageSurface> open(const PrintJob &job) = 0;
};

// The paper of the teacher's locale: Letter in the United States, A4
// elsewhere. A printer of the desktop keeps the paper it is set up with.
QPageSize LocalePaper();

// The desktop's default printer. Where printers exist but none is marked as
// the default, nothing is printed: the job fails with its message rather
// than going to a printer the teacher did not choose.
class DefaultPrinterSeam final : public PrinterSeam {
public:
    std::unique_ptr<PageSurface> open(const PrintJob &job) override;
};

// A printer the teacher picks in the print dialog, on the locale's paper
// unless the teacher picks another; nothing when the dialog is cancelled.
class ChosenPrinterSeam final : public PrinterSeam {
public:
    std::unique_ptr<PageSurface> open(const PrintJob &job) override;
};

// A PDF document in place of a printer, on the locale's paper. Drawn in
// memory, it is document() once the job has ended, for the caller to save;
// given a path (as tests and benchmarks print), it is drawn straight into
// that file.
class PdfPrinterSeam final : public PrinterSeam {
public:
    PdfPrinterSeam() = default;
    explicit PdfPrinterSeam(QString path) : m_path(std::move(path)) { }
    std::unique_ptr<PageSurface> open(const PrintJob &job) override;
    const QByteArray &document() const { return m_document; }

private:
    QString m_path;
    QByteArray m_document;
    QBuffer m_buffer{&m_document};
};
