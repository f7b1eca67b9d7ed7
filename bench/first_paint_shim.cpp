// Preloaded into a Qt program by bench/first-paint.sh: its first backing-store flush, the first
// time the window reaches the screen, prints how long after FIRST_PAINT_START_NS (the launch, in
// ns of the real-time clock) it came, and ends the program there.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

extern "C" void _ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint(void*, const void*, void*,
                                                                      const void*) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec;
    const char* start = std::getenv("FIRST_PAINT_START_NS");
    std::fprintf(stderr, "first paint %.1f ms\n",
                 double(ns - (start ? std::atoll(start) : ns)) / 1e6);
    _exit(0);
}
