/*
 * Checks how the log writes bytes that a terminal could not show or would obey, and what the
 * last-line call leaves behind on stderr. One test sends messages through Info into a capture and
 * compares the exact text. The other reads the descriptor's status flags before and after the
 * call.
 */
#include "engine/base/log.h"
#include "tests/support/log_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;

TEST(Log, WritesWhatIsNotUtf8OrWouldMoveATerminalEscaped)
{
    // An invalid sequence is escaped byte by byte, so a character cut after two bytes gives
    // \xe2\x82. The pair c2 9b is valid UTF-8 but encodes the control U+009B, so it is escaped as
    // well.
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
        // ElementsAre allows exactly one line, so TakeInfos must also empty the capture between
        // rounds.
        EXPECT_THAT(log.TakeInfos(), ElementsAre(written)) << message;
    }
}

TEST(Log, LeavesStderrBlockingAsItWasAfterTheLastLine)
{
    // What stderr is written through is shared with the shell, as a terminal that is its input too.
    const int flags = fcntl(STDERR_FILENO, F_GETFL);
    engine::Log::WriteLastLine("the last line of a program that ends in a hurry\n");
    EXPECT_EQ(fcntl(STDERR_FILENO, F_GETFL), flags);
}

} // namespace
} // namespace test
