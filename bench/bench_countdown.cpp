// Countdown accuracy with the real 1000 ms window timer: a 30-second
// countdown from Start to "Your Time Is Up!", without and with a 3-second
// stall of the event loop in the middle, and the time the tick handler
// itself takes.
//   bench_countdown [RUNS]
#include "benchutil.h"
#include "recorders.h"
#include "TeachingTimer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    TestApp quillbox;
    quillbox.start();
    quillbox.ctx->windows.show(WindowId::Timer);
    auto &timer = quillbox.ctx->windows.get<TeachingTimer>();

    const auto countdown = [&](bool stall) {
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
            // The machine busy for 3 s half-way: no tick can come meanwhile.
            if (stall)
                QTimer::singleShot(15500, &timer, [] { QThread::msleep(3000); });
            QApplication::exec();
            errors.push_back(endedAt - 30000);
            std::printf("run %d%s: ended %.1f ms after Start (%+.1f ms)\n", i + 1, stall ? " (3 s stall)" : "", endedAt,
                        endedAt - 30000);
        }
        std::printf("30 s countdown%s: median error %+.1f ms, worst %+.1f ms over %d runs\n",
                    stall ? " with a 3 s stall" : "", median(errors), *std::max_element(errors.begin(), errors.end()),
                    runs);
    };
    countdown(false);
    countdown(true);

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
