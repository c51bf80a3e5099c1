// Countdown accuracy with the real 1000 ms window timer: a 30-second
// countdown from Start to "Your Time Is Up!", and the time the tick
// handler itself takes.
//   bench_countdown [RUNS]
#include "benchutil.h"
#include "recorders.h"
#include "TeachingTimer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    TestApp quillbox;
    quillbox.start();
    quillbox.ctx->windows.show(WindowId::Timer);
    auto &timer = quillbox.ctx->windows.get<TeachingTimer>();

    std::vector<double> errors;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        double endedAt = 0;
        quillbox.messages.whileShown = [&](const ShownMessage &) {
            endedAt = clock.nsecsElapsed() / 1e6;
            QCoreApplication::exit(0);
        };
        timer.cmdClear->click();
        timer.OptSec->setChecked(true);
        timer.txtMin->setText(QStringLiteral("30"));
        timer.cmdSet->click();
        clock.start();
        timer.cmdStart->click();
        QApplication::exec();
        errors.push_back(endedAt - 30000);
        std::printf("run %d: ended %.1f ms after Start (%+.1f ms)\n", i + 1, endedAt, endedAt - 30000);
    }
    std::printf("30 s countdown: median error %+.1f ms over %d runs\n", median(errors), runs);

    // The handler alone, on a long countdown, with the sounds recorded.
    timer.cmdClear->click();
    timer.OptMin->setChecked(true);
    timer.txtMin->setText(QStringLiteral("99"));
    timer.cmdSet->click();
    std::vector<double> tick;
    for (int i = 0; i < 5000; ++i)
        tick.push_back(timeMs([&] { timer.countdown().Tick(); }));
    std::printf("tick handler: median %.4f ms, max %.4f ms over %zu ticks\n", median(tick),
                *std::max_element(tick.begin(), tick.end()), tick.size());
    return 0;
}
