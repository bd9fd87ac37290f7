#include "engine/base/log.h"
#include "tests/support/log_capture.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;

TEST(Log, WritesWhatIsNotUtf8OrWouldMoveATerminalEscaped)
{
    const struct {
        const char* message;
        const char* written;
    } cases[] = {
        {"unknown escape character: \x8c", "unknown escape character: \\x8c"},
        {"cut \xe2\x82 short", "cut \\xe2\\x82 short"},
        {"cut at the end \xf0\x9f\x98", "cut at the end \\xf0\\x9f\\x98"},
        {"overlong \xc0\xaf and \xe0\x80\xaf", "overlong \\xc0\\xaf and \\xe0\\x80\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"beyond U+10FFFF \xf4\x90\x80\x80", "beyond U+10FFFF \\xf4\\x90\\x80\\x80"},
        {"never a lead \xfe\xff", "never a lead \\xfe\\xff"},
        {"\x1b[2J clears \r the screen \x7f", "\\x1b[2J clears \\x0d the screen \\x7f"},
        {"a C1 control \xc2\x9b", "a C1 control \\xc2\\x9b"},
        {"kept: \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xc3\xa9 \xef\xbf\xbd \xf4\x8f\xbf\xbf \xf0\x9f\x98\x80",
         "kept: \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xc3\xa9 \xef\xbf\xbd \xf4\x8f\xbf\xbf \xf0\x9f\x98\x80"},
        {"lines\n\tand tabs", "lines\n\tand tabs"},
    };
    LogCapture log;
    for (const auto& [message, written] : cases) {
        engine::Log::Info("{}", message);
        EXPECT_THAT(log.TakeInfos(), ElementsAre(written)) << message;
    }
}

} // namespace
} // namespace test
