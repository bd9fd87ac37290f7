/*
 * Reads the system's clocks and memory figures, and compares two pieces of work by running them
 * alternately. The clock functions differ only in the clock they hand to ReadClock, and the memory
 * functions only in the label they look for.
 */
#include "bench/measuring.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

/// Long enough for each side to run with warm caches, as it would alone.
constexpr int kMeasurementsPerTurn = 8;

double ReadClock(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    // For example, 2 s and 500,000,000 ns give 2.5.
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ReadMemoryStatus(const std::string& label)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(label))
            return std::stod(line.substr(label.size())) / 1024;
    throw std::runtime_error("the system does not say how much memory is in use");
}

void TakeTurn(const std::function<double()>& measure, std::vector<double>& results)
{
    for (int i = 0; i < kMeasurementsPerTurn; ++i)
        results.push_back(measure());
}

} // namespace

double Now()
{
    return ReadClock(CLOCK_MONOTONIC);
}

double ThreadTime()
{
    return ReadClock(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessTime()
{
    return ReadClock(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMemory()
{
    return ReadMemoryStatus("VmRSS:");
}

double PeakResidentMemory()
{
    return ReadMemoryStatus("VmHWM:");
}

double Median(std::vector<double> values)
{
    // The values must not be empty. An even count gives the upper of the two middle ones: for 1,
    // 2, 3, 4 that is 3.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

Comparison CompareInTurns(const std::function<double()>& subject, const std::function<double()>& yardstick,
                          double seconds)
{
    std::vector<double> subjects;
    std::vector<double> yardsticks;
    const double end = Now() + seconds;
    // The time is checked only after both turns, so both lists are equally long and hold at least
    // eight results, even for zero seconds.
    do {
        TakeTurn(subject, subjects);
        TakeTurn(yardstick, yardsticks);
    } while (Now() < end);
    return {Median(subjects), Median(yardsticks)};
}

} // namespace bench
