// The benchmarks' clock: seconds on the performance counter, and rounds of a
// body run until a least time has passed.
#pragma once

#include <winsock2.h>
#include <windows.h>

// Seconds since an arbitrary start, at the performance counter's resolution.
inline double Now()
{
    static LARGE_INTEGER frequency = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct TimedRounds
{
    long long rounds;
    double seconds;
};

// Runs round(k) for k = 0, 1, ... until at least minSeconds have passed.
template <class Round>
TimedRounds RunRounds(Round round, double minSeconds)
{
    TimedRounds timed = {0, 0};
    const double start = Now();
    do
    {
        round(timed.rounds);
        ++timed.rounds;
        timed.seconds = Now() - start;
    } while (timed.seconds < minSeconds);
    return timed;
}
