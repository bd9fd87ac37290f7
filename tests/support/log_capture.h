#pragma once

#include "engine/base/log.h"

#include <mutex>
#include <string>
#include <vector>

namespace test {

/// Collects the log for as long as it lives. An error or a warning that the test never takes fails the test.
class LogCapture {
public:
    using Lines = std::vector<std::string>;

    LogCapture();
    ~LogCapture();

    /// The lines of that level since they were last taken.
    Lines TakeErrors() { return Take(engine::Log::Level::Error); }
    Lines TakeWarnings() { return Take(engine::Log::Level::Warning); }
    Lines TakeInfos() { return Take(engine::Log::Level::Info); }

private:
    Lines Take(engine::Log::Level level);

    std::mutex _mutex;
    Lines _lines[3];
};

} // namespace test
