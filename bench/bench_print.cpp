// Printing the grade card through the real QPrinter page surface to PDF:
// 999 rows, median of several runs; a 32767-row card once; and a 10-row
// card whose letters are far too long for their cells (the printing
// shortens them with "..."); and the teacher's Save as PDF... of 999 rows.
//   bench_print [COPY.pdf]   keeps a copy of the 999-row card
#include "benchutil.h"
#include "frmCard.h"
#include "frmMake.h"
#include "gradecardprinting.h"
#include "printerseam.h"
#include "recorders.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeView>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("card.pdf"));
    PdfPrinterSeam printer(pdf);
    TestApp quillbox(&printer);
    quillbox.start();
    auto &make = quillbox.ctx->windows.get<frmMake>();
    for (const auto &[total, runs] : {std::pair{999, 7}, std::pair{32767, 1}}) {
        make.txtTotalNum->setText(QString::number(total));
        make.BuildGradeList();
        quillbox.messages.shown.clear(); // the reminder that 32767 is over 999
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i)
            ms.push_back(timeMs([&] { GradeCardPrinting::Print(*quillbox.ctx, &make, make.txtTotalNum->text()); }));
        std::printf("grade card of %5d rows to PDF: median %.0f ms over %d runs, %lld KiB, %s\n", total, median(ms),
                    runs, QFileInfo(pdf).size() / 1024, quillbox.messages.shown.empty() ? "no failure" : "FAILED");
        if (total == 999 && argc > 1)
            QFile::copy(pdf, QString::fromLocal8Bit(argv[1]));
    }
    // The teacher's Save as PDF... of the 999-row card, to a file.
    make.txtTotalNum->setText(QStringLiteral("999"));
    make.BuildGradeList();
    QAction *savePdf
        = quillbox.ctx->windows.get<frmCard>().ListView1->findChild<QAction *>(QStringLiteral("actSavePdf"));
    const QString saved = out.filePath(QStringLiteral("saved.pdf"));
    std::vector<double> saveMs;
    for (int i = 0; i < 7; ++i) {
        quillbox.files.answers.push_back(saved);
        saveMs.push_back(timeMs([&] { savePdf->trigger(); }));
    }
    std::printf("Save as PDF... of 999 rows: median %.0f ms over 7 runs, %lld KiB, %s\n", median(saveMs),
                QFileInfo(saved).size() / 1024, quillbox.messages.shown.empty() ? "no failure" : "FAILED");
    for (GradeLine &line : quillbox.ctx->grader.scale)
        line.LetterGrade = QString(10'000, QLatin1Char('W'));
    make.txtTotalNum->setText(QStringLiteral("10"));
    make.BuildGradeList();
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i)
        ms.push_back(timeMs([&] { GradeCardPrinting::Print(*quillbox.ctx, &make, make.txtTotalNum->text()); }));
    std::printf("grade card of 10 rows with 10,000-character letters: median %.0f ms over 5 runs\n", median(ms));
    return quillbox.messages.shown.empty() ? 0 : 1;
}
