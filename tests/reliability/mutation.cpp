/*
 * Puts random faults into a text by way of spans: a picker gathers the runs of matching letters
 * and draws one, which is then replaced, copied or removed. Mutate makes its faults one after
 * another on the same text, so a later one may hit what an earlier one left. All choices come from
 * the caller's dice, so the same text and dice give the same result.
 */
#include "tests/reliability/mutation.h"

#include "tests/reliability/trial.h"

#include <algorithm>
#include <array>
#include <vector>

namespace test {
namespace {

using Dice = engine::RandomGenerator;

/// A piece of the text.
struct Span {
    size_t start = 0;
    size_t length = 0;
};

constexpr std::array kOddNumbers{"0",    "-1",    "1",     "2",     "7",          "0.5",         "1e-30",
                                 "1e30", "-1e30", "1e999", "99999", "2147483647", "-2147483648", "9223372036854775808"};
constexpr std::array kOddValues{"null", "true", "false", "[]", "{}", "[[1]]", "\"\"", "\"../x\"", ".nan", "-1", "$x"};

size_t AnyPlace(const std::string& text, Dice& dice)
{
    // For ten letters this gives 0 to 9: the upper end is left out, as PickFrom needs for its
    // index.
    return dice.Range(0, static_cast<int>(text.size()));
}

/// One of the longest runs of letters that pass the test, each as likely as the next.
template <class Test>
Span AnyRun(const std::string& text, Dice& dice, Test belongs)
{
    std::vector<Span> runs;
    for (auto start = text.begin(); (start = std::find_if(start, text.end(), belongs)) != text.end();) {
        const auto end = std::find_if_not(start, text.end(), belongs);
        runs.push_back({static_cast<size_t>(start - text.begin()), static_cast<size_t>(end - start)});
        start = end;
    }
    // Without a match the span is empty and at 0, so that a replacement becomes an insertion at
    // the front.
    return runs.empty() ? Span() : Trial::PickFrom(runs, dice);
}

Span AnyNumber(const std::string& text, Dice& dice)
{
    // In "- x: 12.5" the runs are "-" at 0 and "12.5" at 5, so a list's dash counts as a number
    // too.
    return AnyRun(text, dice,
                  [](char letter) { return std::string_view("-.0123456789").find(letter) != std::string_view::npos; });
}

Span AnyWord(const std::string& text, Dice& dice)
{
    return AnyRun(text, dice,
                  [](char letter) { return std::string_view(" \n,:[]{}").find(letter) == std::string_view::npos; });
}

Span AnyLine(const std::string& text, Dice& dice)
{
    return AnyRun(text, dice, [](char letter) { return letter != '\n'; });
}

void Replace(std::string& text, Span span, const std::string& with)
{
    text.replace(span.start, span.length, with);
}

void CopyOver(std::string& text, Dice& dice, Span (*any)(const std::string&, Dice&))
{
    // Both picks are made before the text changes, so their offsets still fit when the copy is cut
    // out.
    const Span source = any(text, dice);
    Replace(text, any(text, dice), text.substr(source.start, source.length));
}

void MutateOnce(std::string& text, Dice& dice)
{
    // Rolls go from 0 to 19: 8 in 20 faults hit a number, 3 each put in an odd value, copy a word
    // or empty a line, and 1 each copies a line, cuts the text short or inserts a byte.
    const int roll = dice.Range(0, 20);
    const Span number = AnyNumber(text, dice);
    const Span word = AnyWord(text, dice);
    if (roll < 8)
        Replace(text, number, Trial::PickFrom(kOddNumbers, dice));
    else if (roll < 11)
        Replace(text, word, Trial::PickFrom(kOddValues, dice));
    else if (roll < 14)
        CopyOver(text, dice, AnyWord);
    else if (roll < 17)
        Replace(text, AnyLine(text, dice), "");
    else if (roll < 18)
        CopyOver(text, dice, AnyLine);
    else if (roll < 19)
        text.resize(AnyPlace(text, dice));
    else
        text.insert(AnyPlace(text, dice), 1, static_cast<char>(Trial::PickFrom(std::array{0, 9, 34, 200}, dice)));
}

} // namespace

std::string Mutate(std::string text, Dice& dice)
{
    for (int faults = dice.Range(1, 4); faults > 0; --faults)
        MutateOnce(text, dice);
    return text;
}

} // namespace test
