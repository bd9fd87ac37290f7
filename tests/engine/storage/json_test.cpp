#include "engine/base/random.h"
#include "engine/storage/json.h"
#include "tests/support/stage.h"

#include <bit>

namespace test {
namespace {

using namespace std::string_literals;

bool IsRead(const std::string& text)
{
    try {
        Json::Parse(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

TEST(JsonTest, OnlyWhiteSpaceMayFollowTheValue)
{
    const std::pair<std::string, bool> cases[] = {
        {" {\"a\": 1} \n\t\r "s, true}, {"{\"a\": 1}\0"s, false}, {"{\"a\": 1}\0{\"b\": 2}"s, false}, {"123\0"s, false},
        {"[\"a\0b\"]"s, false},         {"{\"a\": 1} x"s, false}, {"{\"a\": \"\\u0000\"}"s, true},
    };
    for (const auto& [text, isJson] : cases)
        EXPECT_EQ(IsRead(text), isJson) << testing::PrintToString(text);
}

TEST(JsonTest, ArraysAndObjectsNestEquallyDeep)
{
    for (const int levels : {32, 33}) {
        for (const std::string_view kinds : {"arrays", "objects", "both in turn"}) {
            // The innermost level holds a value, or is empty.
            for (const std::string_view inside : {"0", ""}) {
                std::string text(inside);
                for (int level = 0; level < levels; ++level) {
                    const bool isObject = kinds == "objects" || (kinds == "both in turn" && level % 2 == 1);
                    const bool holdsAValue = level > 0 || !inside.empty();
                    text.insert(0, isObject ? (holdsAValue ? R"({"a": )" : "{") : "[");
                    text += isObject ? "}" : "]";
                }
                EXPECT_EQ(IsRead(text), levels == 32) << text;
            }
        }
    }
}

/// A number as JSON allows it: a sign, whole digits, a fraction and an exponent, each of any length that can occur.
std::string RandomNumberText(RandomGenerator& dice)
{
    const auto digits = [&dice](int most) {
        std::string text;
        for (int count = dice.Range(1, most + 1); count > 0; --count)
            text += static_cast<char>('0' + dice.Range(0, 10));
        return text;
    };
    std::string text = dice.Range(0, 2) == 0 ? "-" : "";
    const std::string whole = digits(25);
    const size_t firstDigit = std::min(whole.find_first_not_of('0'), whole.size() - 1);
    text += whole.substr(firstDigit);
    if (dice.Range(0, 2) == 0)
        text += "." + digits(25);
    if (dice.Range(0, 2) == 0)
        text += std::string(dice.Range(0, 2) == 0 ? "e" : "E") + std::array{"", "+", "-"}[dice.Range(0, 3)] + digits(3);
    return text;
}

/// A value read and written again must be the same, and never take more room, or a file that could be read could
/// come back too large to be read again.
void ExpectWrittenNoLonger(const std::string& text)
{
    const Json value = Json::Parse(text);
    const std::string written = value.ToText();
    EXPECT_LE(written.size(), text.size()) << text << " became " << written;
    const Json again = Json::Parse(written);
    EXPECT_EQ(again, value) << text << " became " << written;
    // Equal doubles may differ in their sign bit.
    if (const double* number = std::get_if<double>(&value.Held())) {
        EXPECT_EQ(std::bit_cast<uint64_t>(again.As<double>()), std::bit_cast<uint64_t>(*number)) << text;
    }
}

TEST(JsonTest, WrittenTextIsNeverLongerThanTheTextThatWasRead)
{
    const std::string cases[] = {
        R"( { "a" : [ 1 , true , null , { } , [ ] ] } )",
        R"({"a": 1, "b": 2, "a": 3})",
        R"(["\"\\\/\b\f\n\r\t\u0001\u001f\u007f\u00e9\u2028\ud83d\ude42"])",
        "[\"\x7f é 漢 🙂\"]",
        R"({"\u00e9\n": "key"})",
        "[1e5, 1E+2, 100000.0, 0.000001, 1e-7, 0.1, 1.5e-9, 123e2, 1e15, 1e16, 1e22, 1.7976931348623157e308]",
        "[5e-324, 4.9e-324, 2.2250738585072014e-308, 9.999999999999999999e22, 0.99999999999999999]",
        "[-0, -0.0, 0e0, 0.0, -0E-0, 1.0, 10.0]",
        "[9223372036854775807, -9223372036854775808, 9223372036854775808, -9223372036854775809]",
        "[18446744073709551615, 18446744073709551616, 123456789012345678901234567890]",
    };
    for (const std::string& text : cases)
        ExpectWrittenNoLonger(text);

    RandomGenerator dice(7);
    for (int number = 0; number < 20'000; ++number) {
        const std::string text = RandomNumberText(dice);
        // Some are out of the range of a double.
        if (IsRead(text))
            ExpectWrittenNoLonger(text);
    }
}

} // namespace
} // namespace test
