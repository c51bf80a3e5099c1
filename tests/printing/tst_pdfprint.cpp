// A real grade card rendered through QPrinter to PDF and read back with
// pdftotext and pdfinfo: the title, the header on every page, the rows and
// a page number on every page; the paper of the teacher's locale and the
// document's title in the teacher's language.
#include "frmMake.h"
#include "gradecardprinting.h"
#include "gui.h"
#include "printerseam.h"
#include "processes.h"
#include "recorders.h"
#include "translations.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>

// Each test prints through the program's grade card code into a temporary PDF and reads it back
// with pdftotext and pdfinfo.
class TestPdfPrint : public QObject {
    Q_OBJECT

    static QString pageText(const QString &pdf, int p)
    {
        // -f and -l limit extraction to page p alone, -layout keeps each table row on one line so
        // the column regexes can match, and "-" sends the text to standard output.
        return RunForOutput(QStringLiteral("pdftotext"),
                            {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"), QString::number(p),
                             QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }
    static QString infoLine(const QString &info, const QString &field)
    {
        // MultilineOption lets ^ and $ match at every line of pdfinfo's output. A missing field
        // yields an empty string, and the field name is used as a pattern unescaped.
        return QRegularExpression(QStringLiteral("^%1:\\s+(.*)$").arg(field), QRegularExpression::MultilineOption)
            .match(info)
            .captured(1);
    }

    // The grader window's Print for a total, to a PDF file; true when no
    // message was shown.
    static bool printCard(const QString &total, const QString &pdf)
    {
        PdfPrinterSeam seam(pdf);
        TestApp app(&seam);
        app.start();
        auto &make = app.ctx->windows.get<frmMake>();
        typeAndEnter(make.txtTotalNum, total);
        // Print is called directly with the typed total, and any failure shows up as a recorded
        // message.
        GradeCardPrinting::Print(*app.ctx, &make, make.txtTotalNum->text());
        return app.messages.shown.empty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every test needs both tools, so the whole case is skipped without them.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    }
    void cleanup()
    {
        // Deleting each translator that is a child of the application uninstalls it. Resetting the
        // default locale to C means the next row starts untranslated.
        qDeleteAll(qApp->findChildren<QTranslator *>());
        QLocale::setDefault(QLocale::c());
    }

    void gradeCardToPdf()
    {
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("card.pdf"));
        QVERIFY(printCard(QStringLiteral("120"), pdf));

        const QString info = RunForOutput(QStringLiteral("pdfinfo"), {pdf});
        const int pages = infoLine(info, QStringLiteral("Pages")).toInt();
        // 120 rows are expected to need at least 3 pages.
        QVERIFY2(pages >= 3, qPrintable(info));
        for (int p = 1; p <= pages; ++p) {
            const QString page = pageText(pdf, p);
            QVERIFY2(page.contains(QStringLiteral("Page %1").arg(p)), qPrintable(page));
            // The title on the first page only; the column headers on every
            // page, above its rows.
            QCOMPARE(page.contains(QLatin1String("Markwell 3.0 Grade Card")), p == 1);
            // The header must be followed directly by a row beginning with 120, because every row
            // of this card repeats the total in its first column.
            QVERIFY2(page.contains(QRegularExpression(QStringLiteral("Problems\\s+Wrong\\s+Grade\\s+Letter Grade\\s*\\n"
                                                                     "\\s*120\\s"))),
                     qPrintable(page));
        }
        const QString all
            = RunForOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // One wrong of 120 is 119 / 120, about 99.2 %, shown as 99 and an A. All wrong gives 0 and
        // an F.
        QVERIFY(all.contains(QRegularExpression(QStringLiteral("120\\s+1\\s+99\\s+A"))));
        QVERIFY(all.contains(QRegularExpression(QStringLiteral("120\\s+120\\s+0\\s+F"))));
    }

    // Letter in the United States, A4 elsewhere; the document's title names
    // the card and its total in the teacher's language.
    void paperAndTitleFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("title");
        // pdfinfo gives the size in points: letter is 612 x 792 and A4 is 595 x 842.
        QTest::newRow("United States") << "en_US"
                                       << "25"
                                       << "612 x 792 pts (letter)"
                                       << "Markwell 3.0 Grade Card – 25 problems";
        // A total of 1 checks the singular wording of the title.
        QTest::newRow("one problem") << "en_US"
                                     << "1"
                                     << "612 x 792 pts (letter)"
                                     << "Markwell 3.0 Grade Card – 1 problem";
        QTest::newRow("Great Britain") << "en_GB"
                                       << "25"
                                       << "595 x 842 pts (A4)"
                                       << "Markwell 3.0 Grade Card – 25 problems";
        QTest::newRow("Spain") << "es_ES"
                               << "25"
                               << "595 x 842 pts (A4)"
                               << "Tabla de notas de Markwell 3.0 – 25 problemas";
        // Mexico's Spanish still expects A4, since only the United States gets letter.
        QTest::newRow("Mexico") << "es_MX"
                                << "1"
                                << "595 x 842 pts (A4)"
                                << "Tabla de notas de Markwell 3.0 – 1 problema";
        QTest::newRow("C") << "C"
                           << "25"
                           << "595 x 842 pts (A4)"
                           << "Markwell 3.0 Grade Card – 25 problems";
    }
    void paperAndTitleFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, total);
        // The default is set first, so the QLocale() passed to InstallTranslations is the locale
        // under test.
        QLocale::setDefault(QLocale(locale));
        InstallTranslations(*qApp, ProgramFolder(QStringLiteral(QUILLBOX_BUILT_DATA)), QLocale());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("card.pdf"));
        QVERIFY(printCard(total, pdf));

        const QString info = RunForOutput(QStringLiteral("pdfinfo"), {pdf});
        QTEST(infoLine(info, QStringLiteral("Page size")), "paper");
        QTEST(infoLine(info, QStringLiteral("Title")), "title");
    }
};

// QTEST_MAIN creates the qApp that cleanup and InstallTranslations use.
QTEST_MAIN(TestPdfPrint)
#include "tst_pdfprint.moc"
