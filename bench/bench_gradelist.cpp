// How long a grade list takes with both lists real (the grader window's
// and the grade card's), for totals of 999 and 32767, with every option
// off and with every option on (half points, decimals, a row for 0 wrong:
// 1999 and 65535 rows); and the peak memory of the program with a
// 32767-problem list against an 8-problem one, each in a process of its
// own. Exits 0 when every case ran as meant: no message, but the one
// reminder that a total over 999 gets.
//   bench_gradelist                    the timings, then the memory comparison
//   bench_gradelist --peak N [--all]   (the child) lists N problems, shows both lists
#include "benchutil.h"
#include "frmMake.h"
#include "grading.h"
#include "recorders.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeView>

namespace {

const GradeOptions kAllOn{true, true, true};

struct Quillbox {
    TestApp app;
    frmMake *make = nullptr;
    explicit Quillbox(const GradeOptions &options)
    {
        app.start();
        app.ctx->grader.options = options;
        app.ctx->windows.show(WindowId::Make);
        app.ctx->windows.show(WindowId::Card);
        make = &app.ctx->windows.get<frmMake>();
    }
    void list(int total)
    {
        make->txtTotalNum->setText(QString::number(total));
        make->BuildGradeList();
    }
};

long peakFor(int total, bool allOn)
{
    QStringList arguments{QStringLiteral("--peak"), QString::number(total)};
    if (allOn)
        arguments << QStringLiteral("--all");
    return childPeak(arguments);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("--peak")) {
        Quillbox quillbox(arguments.contains(QLatin1String("--all")) ? kAllOn : GradeOptions{});
        quillbox.list(arguments[2].toInt());
        for (int i = 0; i < 5; ++i) // painted, scrolled to the end and back
            QApplication::processEvents();
        quillbox.make->ListView1->scrollToBottom();
        QApplication::processEvents();
        std::printf("%ld\n", peakKb());
        return 0;
    }

    bool asMeant = true;
    for (const auto &[options, name] :
         {std::pair{GradeOptions{}, "every option off"}, std::pair{kAllOn, "every option on"}}) {
        Quillbox quillbox(options);
        std::printf("%s:\n", name);
        for (const auto &[total, runs] : {std::pair{999, 41}, std::pair{32767, 41}}) {
            std::vector<double> ms, shown;
            quillbox.app.messages.shown.clear();
            for (int i = 0; i < runs; ++i) {
                ms.push_back(timeMs([&] { quillbox.list(total); }));
                // The views lay out and paint what they show on the next pass
                // of the event loop: timed separately.
                shown.push_back(ms.back() + timeMs([] { QApplication::processEvents(); }));
            }
            const QStringList expected
                = total > 999 ? QStringList(runs, QLatin1String(kMessageTotalTooLarge)) : QStringList();
            const bool meant = quillbox.app.messages.texts() == expected;
            asMeant = asMeant && meant;
            std::printf("  BuildGradeList total %5d (%5d rows): median %.3f ms (min %.3f, max %.3f, %d runs); "
                        "with the next repaint of both lists %.2f ms%s\n",
                        total, quillbox.make->ListView1->model()->rowCount(), median(ms),
                        *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), runs,
                        median(shown), meant ? "" : "; UNEXPECTED MESSAGES");
        }
    }
    for (bool allOn : {false, true}) {
        std::vector<double> small, large;
        for (int i = 0; i < 5; ++i) {
            small.push_back(double(peakFor(8, allOn)));
            large.push_back(double(peakFor(32767, allOn)));
        }
        std::printf("peak memory, %s, median of 5 processes: total 8 %.0f KiB, total 32767 %.0f KiB, "
                    "difference %.0f KiB\n",
                    allOn ? "every option on" : "every option off", median(small), median(large),
                    median(large) - median(small));
    }
    return asMeant ? 0 : 1;
}
