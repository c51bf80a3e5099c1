// Small helpers shared by the benchmarks: medians, timing and peak memory.
#pragma once

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <sys/resource.h>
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

// The peak memory (KiB) that this benchmark, started again with the
// arguments given, prints as its only output.
inline long childPeak(const QStringList &arguments)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), arguments);
    p.waitForFinished(120000);
    return p.readAllStandardOutput().trimmed().toLong();
}
