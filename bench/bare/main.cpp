#include "bench/bare/bare_loop.h"
#include "bench/measuring.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

/// Prints the moment at which the bare loop's first frame was finished, and its peak memory a few frames later.
int main()
{
    constexpr int kLaterFrames = 10;
    try {
        bench::BareLoop loop;
        loop.TimeFrame();
        const double firstFrame = bench::Now();
        for (int i = 0; i < kLaterFrames; ++i)
            loop.TimeFrame();
        std::printf("%f %f\n", firstFrame, bench::PeakResidentMemory());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "error: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
