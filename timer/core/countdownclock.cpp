#include "countdownclock.h"

#include <chrono>
#include <ctime>

qint64 MonotonicMs()
{
#ifdef CLOCK_BOOTTIME
    // Linux's monotonic clock stops during a suspend; this one does not.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#endif
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
