// Small helpers shared by the benchmarks: medians, timing, peak memory and
// CPU time, and a child process that reports once a window is on screen.
#pragma once

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Milliseconds taken by one call of f.
template <class F> double timeMs(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// The process's peak memory so far, in KiB: its own since it started. (The
// resource usage of a process started by another keeps the starter's peak
// from before the program was loaded, so it is read from /proc first.)
inline long peakKb()
{
    if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kb = -1;
        while (kb < 0 && std::fgets(line, sizeof line, status))
            std::sscanf(line, "VmHWM: %ld kB", &kb);
        std::fclose(status);
        if (kb >= 0)
            return kb;
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The processor time the process has used so far (user and system), in ms.
inline double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Runs then once the window has been painted for the first time, that is
// once it is on screen.
template <class F> void WhenPainted(QWidget *window, F then)
{
    struct Watch : QObject {
        F run;
        explicit Watch(QWidget *w, F f) : QObject(w), run(std::move(f)) { w->installEventFilter(this); }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, parent(), run);
            }
            return false;
        }
    };
    new Watch(window, std::move(then));
}

// A child of a benchmark: once the window is on screen it prints its peak
// memory and processor time ("peak KIB cpu MS") and ends at once, without
// tearing anything down, so that what is measured ends with the window on
// screen.
inline void ReportWhenPainted(QWidget *window)
{
    WhenPainted(window, [] {
        std::printf("peak %ld cpu %.2f\n", peakKb(), cpuMs());
        std::fflush(stdout);
        _exit(0);
    });
}

// The peak memory (KiB) that this benchmark, started again with the
// arguments given, prints as its only output.
inline long childPeak(const QStringList &arguments)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), arguments);
    p.waitForFinished(120000);
    return p.readAllStandardOutput().trimmed().toLong();
}
