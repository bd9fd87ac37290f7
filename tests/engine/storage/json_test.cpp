#include "engine/storage/json.h"
#include "tests/support/stage.h"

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

} // namespace
} // namespace test
