// Moves the wall clock of every process that preloads it by CLOCK_SHIFT_SECONDS, for scripts/test-on-day. Only the
// calendar moves: monotonic clocks, sleeps and timeouts are left alone, so nothing waits longer than it would.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

static long long Shift(void) {
    static long long seconds = -1;
    if (seconds == -1) {
        const char* text = getenv("CLOCK_SHIFT_SECONDS");
        seconds = text ? atoll(text) : 0;
    }
    return seconds;
}

static int IsWallClock(clockid_t clock) {
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
}

int clock_gettime(clockid_t clock, struct timespec* now) {
    static int (*real)(clockid_t, struct timespec*);
    if (!real) real = dlsym(RTLD_NEXT, "clock_gettime");
    const int result = real(clock, now);
    if (result == 0 && IsWallClock(clock)) now->tv_sec += Shift();
    return result;
}

#if defined(__i386__)
// 32-bit programs built with 64-bit times (Wine among them) call this one.
struct timespec64 {
    long long tv_sec;
    long long tv_nsec;
};

int __clock_gettime64(clockid_t clock, struct timespec64* now) {
    static int (*real)(clockid_t, struct timespec64*);
    if (!real) real = dlsym(RTLD_NEXT, "__clock_gettime64");
    const int result = real(clock, now);
    if (result == 0 && IsWallClock(clock)) now->tv_sec += Shift();
    return result;
}
#endif

int gettimeofday(struct timeval* now, void* zone) {
    static int (*real)(struct timeval*, void*);
    if (!real) real = dlsym(RTLD_NEXT, "gettimeofday");
    const int result = real(now, zone);
    if (result == 0 && now) now->tv_sec += Shift();
    return result;
}

time_t time(time_t* now) {
    struct timespec wall;
    clock_gettime(CLOCK_REALTIME, &wall);
    if (now) *now = wall.tv_sec;
    return wall.tv_sec;
}
