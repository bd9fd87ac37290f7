#pragma once

#include <functional>
#include <vector>

/// Clocks and gauges. Times are in seconds and memory in megabytes.
namespace bench {

/// On a clock that all processes share.
double Now();
/// How long the calling thread has been working, which leaves out waits and other threads.
double ThreadTime();
/// The same for all threads together.
double ProcessTime();

double ResidentMemory();
double PeakResidentMemory();

double Median(std::vector<double> values);

/// What one piece of work takes, beside the yardstick that it is held against.
struct Comparison {
    double subject = 0;
    double yardstick = 0;

    double Ratio() const { return subject / yardstick; }
};

/// Takes turns for about this long, so that whatever else the machine does falls on both alike. Each function
/// measures once; the result is the median of each.
Comparison CompareInTurns(const std::function<double()>& subject, const std::function<double()>& yardstick,
                          double seconds);

template <class Work>
double TimeOf(Work work, double (*clock)() = Now)
{
    const double start = clock();
    work();
    return clock() - start;
}

} // namespace bench
