// The baseline of the start-up benchmark: a Qt program that shows one empty
// window, reports its peak memory and ends.
#include <cstdio>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(377, 244);
    w.show();
    QTimer::singleShot(0, [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        std::printf("peak %ld\n", u.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
