/*
 * Takes over the log while a LogCapture lives, sorts its lines by level and reports the errors and
 * warnings left untaken at the end.
 */
#include "tests/support/log_capture.h"

#include <gmock/gmock.h>

namespace test {

LogCapture::LogCapture()
{
    // The callback holds this object's address, so the object has to stay in place until the
    // destructor's Redirect(nullptr).
    engine::Log::Redirect([this](engine::Log::Level level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        // The level is the index, so levels have to lie between 0 and 2.
        _lines[static_cast<int>(level)].emplace_back(line);
    });
}

LogCapture::~LogCapture()
{
    engine::Log::Redirect(nullptr);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors in the log";
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "warnings in the log";
}

LogCapture::Lines LogCapture::Take(engine::Log::Level level)
{
    const std::scoped_lock lock(_mutex);
    return std::exchange(_lines[static_cast<int>(level)], {});
}

} // namespace test
