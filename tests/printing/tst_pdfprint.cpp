// A real grade card rendered through QPrinter to PDF and read back with
// pdftotext: the title, the header, the rows and a page number on every page.
#include "frmMake.h"
#include "gradecardprinting.h"
#include "gui.h"
#include "printerseam.h"
#include "processes.h"
#include "recorders.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

class TestPdfPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gradeCardToPdf()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("card.pdf"));
        PdfPrinterSeam seam(pdf);
        TestApp app(&seam);
        app.start();
        auto &make = app.ctx->windows.get<frmMake>();
        typeAndEnter(make.txtTotalNum, QStringLiteral("120"));
        GradeCardPrinting::Print(*app.ctx, &make, make.txtTotalNum->text());
        QVERIFY(app.messages.shown.empty());

        const QString info = RunForOutput(QStringLiteral("pdfinfo"), {pdf});
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        QVERIFY2(pages >= 3, qPrintable(info));
        for (int p = 1; p <= pages; ++p) {
            const QString page
                = RunForOutput(QStringLiteral("pdftotext"),
                               {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"), QString::number(p),
                                QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            QVERIFY2(page.contains(QStringLiteral("Page %1").arg(p)), qPrintable(page));
            // Title and header only on the first page.
            QCOMPARE(page.contains(QLatin1String("Markwell 3.0 Grade Card")), p == 1);
            QCOMPARE(page.contains(QLatin1String("Letter Grade")), p == 1);
        }
        const QString all
            = RunForOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(all.contains(QRegularExpression(QStringLiteral("120\\s+1\\s+99\\s+A"))));
        QVERIFY(all.contains(QRegularExpression(QStringLiteral("120\\s+120\\s+0\\s+F"))));
    }
};

QTEST_MAIN(TestPdfPrint)
#include "tst_pdfprint.moc"
