// How long a grade list takes with both lists real (the grader window's
// and the grade card's), for totals of 999 and 32767; and the peak memory
// of the program with a 32767-row list against an 8-row one, each in a
// process of its own.
//   bench_gradelist            the timings, then the memory comparison
//   bench_gradelist --peak N   (the child) lists N rows, shows both lists
#include "benchutil.h"
#include "frmMake.h"
#include "GraderFunctions.h"
#include "recorders.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTreeView>

namespace {

struct Quillbox {
    TestApp app;
    frmMake *make = nullptr;
    Quillbox()
    {
        app.start();
        app.ctx->windows.show(WindowId::Make);
        app.ctx->windows.show(WindowId::Card);
        make = &app.ctx->windows.get<frmMake>();
    }
    void list(int total)
    {
        make->txtTotalNum->setText(QString::number(total));
        GraderFunctions::BuildGradeList(*app.ctx);
    }
};

long childPeak(const QString &program, int total)
{
    QProcess p;
    p.start(program, {QStringLiteral("--peak"), QString::number(total)});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--peak") {
        Quillbox quillbox;
        quillbox.list(QByteArray(argv[2]).toInt());
        for (int i = 0; i < 5; ++i) // painted, scrolled to the end and back
            QApplication::processEvents();
        quillbox.make->ListView1->scrollToBottom();
        QApplication::processEvents();
        std::printf("%ld\n", peakKb());
        return 0;
    }

    Quillbox quillbox;
    for (const auto &[total, runs] : {std::pair{999, 41}, std::pair{32767, 41}}) {
        std::vector<double> ms, shown;
        for (int i = 0; i < runs; ++i) {
            ms.push_back(timeMs([&] { quillbox.list(total); }));
            // The views lay out and paint what they show on the next pass of
            // the event loop: timed separately.
            shown.push_back(ms.back() + timeMs([] { QApplication::processEvents(); }));
        }
        std::printf("BuildGradeList total %5d: median %.3f ms (min %.3f, max %.3f, %d runs); "
                    "with the next repaint of both lists %.2f ms\n",
                    total, median(ms), *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
                    runs, median(shown));
    }
    std::vector<double> small, large;
    for (int i = 0; i < 5; ++i) {
        small.push_back(double(childPeak(QCoreApplication::applicationFilePath(), 8)));
        large.push_back(double(childPeak(QCoreApplication::applicationFilePath(), 32767)));
    }
    std::printf("peak memory, median of 5 processes: 8 rows %.0f KiB, 32767 rows %.0f KiB, difference %.0f KiB\n",
                median(small), median(large), median(large) - median(small));
    return quillbox.app.messages.shown.size() == 0 ? 0 : 1;
}
