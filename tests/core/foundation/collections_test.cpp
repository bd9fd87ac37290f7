/*
 * Pins down the small helpers for lists, random draws, enumerations, dictionaries, text and
 * numbers, mostly at their edges: empty input, ends of ranges, duplicates and text that cannot be
 * parsed. Most checks call a helper directly and compare its result. A Stage is set up where a
 * test needs the log, the engine's random numbers or a loaded scene. Random results are judged by
 * counts over many draws, with margins wide enough for chance.
 */
#include "core/foundation/enum_extensions.h"
#include "core/foundation/extensions.h"
#include "core/foundation/list_extensions.h"
#include "core/foundation/primitive_extensions.h"
#include "core/foundation/serializable_dictionary.h"
#include "core/foundation/string_extensions.h"
#include "tests/support/stage.h"

#include <thread>

namespace test {
namespace {

using namespace Brackenloft::Core;
using namespace Brackenloft::Core::ListExtensions;
namespace Primitives = Brackenloft::Extensions::PrimitiveExtensions;
using Ints = std::vector<int>;

TEST(Lists, ImpossibleRequestsAreReportedAndChangeNothing)
{
    Stage stage;
    Ints empty;
    int value = 7;

    // There are three ways to fail: a default or false without a word, an out_of_range that logs
    // nothing, and, for the calls that remove, an exception along with a logged error.
    EXPECT_EQ(GetRandomValue(empty), 0);
    EXPECT_FALSE(TryGetRandomValue(empty, value));
    EXPECT_THROW(BLRandom::FromList(empty), std::out_of_range);
    EXPECT_THROW(GetRandomValueExcept(Ints{1}, {1}), std::out_of_range);
    EXPECT_THROW(TryGetRandomValueExcept(empty, {}, value), std::out_of_range);
    EXPECT_THROW(SetAtCheckBounds(empty, -1, 0), std::out_of_range);
    EXPECT_THAT(stage.Log().TakeErrors(), IsEmpty());

    EXPECT_ANY_THROW(GetRandomValueAndRemove(empty));
    EXPECT_ANY_THROW(GetFirstAndRemove(empty));
    EXPECT_ANY_THROW(GetLastAndRemove(empty));
    EXPECT_THAT(stage.Log().TakeErrors(), AllOf(SizeIs(3), Each(StartsWith("[GetRandomValueAndDelete] No more"))));

    // Asking for too many values yields an empty list and an error, not a shorter list or an
    // exception.
    EXPECT_THAT(GetRandomValues(Ints{1, 2, 3}, 4), IsEmpty());
    EXPECT_THAT(stage.Log().TakeErrors(),
                ElementsAre("[GetRandomValues] Requesting 4 value from a list that only has 3!"));
}

TEST(Lists, DrawsAreFairAndAvoidWhatIsIgnored)
{
    Stage stage;
    int twos = 0;
    // The three ones count as a single value, so 2 should come up in half of the draws; weighted
    // by entries it would be a quarter. The margin of 60 is nearly four standard deviations.
    for (int i = 0; i < 1000; ++i)
        twos += GetRandomValueExcept(Ints{1, 1, 1, 2, 3}, {3}) == 2;
    EXPECT_NEAR(twos, 500, 60);
    EXPECT_THAT(GetRandomValues(Ints{1, 2, 3}, 3), UnorderedElementsAre(1, 2, 3));

    Ints list{1, 2, 3};
    int drawn = 0;
    EXPECT_TRUE(TryGetRandomValueExceptAndRemove(list, {1, 3}, drawn));
    EXPECT_EQ(drawn, 2);
    EXPECT_THAT(list, ElementsAre(1, 3));

    // The twin repeats the draws expected inside the helper, 100 from a list of two, from the same
    // seed. If the helper drew more or fewer, the next numbers would differ.
    RandomGenerator twin(5);
    for (int i = 0; i < 100; ++i)
        twin.Range(0, 2);
    Random::Seed(5);
    EXPECT_FALSE(TryGetRandomValueExcept(list, {1, 3}, drawn));
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(Random::Range(0, 1000000), twin.Range(0, 1000000)) << "it gives up after exactly 100 draws";
}

TEST(Lists, ShufflingReachesEveryOrderAndNeedsNoEngineOnAnotherThread)
{
    Ints elsewhere{1, 2, 3, 4};
    // Runs before the Stage exists. The join makes sure that the thread is done with the list
    // before it is read.
    std::jthread([&] { Extensions::Shuffle(elsewhere, false); }).join();
    EXPECT_THAT(elsewhere, UnorderedElementsAre(1, 2, 3, 4));

    Stage stage;
    std::map<Ints, int> counts;
    for (int i = 0; i < 1200; ++i) {
        Ints list{1, 2, 3};
        Extensions::Shuffle(list, true);
        ++counts[list];
    }
    // Each of the six orders is expected 200 times, with a standard deviation of about 13.
    EXPECT_THAT(counts, AllOf(SizeIs(6), Each(Pair(_, Gt(150)))));
}

TEST(Lists, ShortListsArePadded)
{
    Ints inserted;
    InsertCheckSize(inserted, 3, 9);
    EXPECT_THAT(inserted, ElementsAre(0, 0, 0, 9));

    Ints set{5};
    // Index 2 lies past the end, so the gap is filled with a zero: 5, 0, 9. Index 0 exists and is
    // just overwritten.
    SetAtCheckBounds(set, 2, 9);
    SetAtCheckBounds(set, 0, 4);
    EXPECT_THAT(set, ElementsAre(4, 0, 9));

    Ints filled;
    // Fill goes by the capacity, not the size, so an empty list with room for four gets four
    // entries.
    filled.reserve(4);
    EXPECT_THAT(BLListExtensions::Fill(filled, 2), ElementsAre(2, 2, 2, 2));
}

TEST(NormalDistribution, IsCentredWithASixthOfTheRangeAsDeviation)
{
    Stage stage;
    constexpr int kDraws = 20000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double offset = BLRandom::NormalDistr({4, 16}) - 10;
        sum += offset;
        squares += offset * offset;
    }
    // The range of 12 gives a deviation of 2. Over 20000 draws the mean itself strays by about
    // 0.014.
    EXPECT_NEAR(sum / kDraws, 0, 0.05);
    EXPECT_NEAR(std::sqrt(squares / kDraws), 2, 0.05);
}

TEST(NormalDistribution, TurnsTwoDrawsIntoDeviationsEvenAtTheirEnds)
{
    // A first draw of 1 would take the logarithm of 0.
    const float oneDeviation = 1 - std::exp(-0.5F);
    // The first draw sets the distance from the middle and the second the direction. A first draw
    // of 0 gives no distance, and 1 - e^-0.5 gives exactly one deviation, sqrt(-2 * ln(e^-0.5)) =
    // 1, hence 10 plus or minus 2.
    EXPECT_FLOAT_EQ(BLRandom::NormalFromUniforms({4, 16}, 0, 0.3F), 10);
    EXPECT_FLOAT_EQ(BLRandom::NormalFromUniforms({4, 16}, oneDeviation, 0.75F), 12);
    EXPECT_FLOAT_EQ(BLRandom::NormalFromUniforms({4, 16}, oneDeviation, 0.25F), 8);
    for (const float second : {0.0F, 0.75F})
        EXPECT_THAT(BLRandom::NormalFromUniforms({4, 16}, 1, second), AllOf(Ge(-2), Le(22)));
}

// The gaps between the values show that stepping goes by the declared members: from 1 to 4, not to
// 2. A value that is not declared comes back as it is.
enum class Size { Small = 1, Medium = 4, Large = 9 };

TEST(Enumerations, StepWithoutWrapping)
{
    EXPECT_EQ(EnumExtensions::Next(Size::Small), Size::Medium);
    EXPECT_EQ(EnumExtensions::Next(Size::Large), Size::Large);
    EXPECT_EQ(EnumExtensions::Next(Size{2}), Size{2});
    EXPECT_EQ(EnumExtensions::Previous(Size::Large), Size::Medium);
    EXPECT_EQ(EnumExtensions::Previous(Size::Small), Size::Small);
}

// Describe makes the field known by name, so that a scene's text can fill it; the type must be
// registered before the scene is loaded.
struct Glossary : Component {
    static void Describe(Type<Glossary>& type) { type.Field("words", &Glossary::words); }
    SerializableDictionary<std::string, int> words;
};

TEST(SerializableDictionary, PairsItsTwoLists)
{
    Stage stage;
    stage.Register<Glossary>();
    Stage::Load("Book: {Glossary: {words: {keyData: [a, b, a, c], valueData: [1, 2, 3]}}}");
    auto& words = Stage::Get<Glossary>("Book").words;
    // For a key given twice the later value stands, and c is dropped as it has no value to go with
    // it.
    EXPECT_THAT(words, UnorderedElementsAre(Pair("a", 3), Pair("b", 2)));

    words.erase("a");
    // Rebuilds both lists from the map, so that the erased key is gone from them too.
    words.OnBeforeSerialize();
    EXPECT_THAT(words.keyData, ElementsAre("b"));
    EXPECT_THAT(words.valueData, ElementsAre(2));
}

TEST(Strings, ReverseByCodePointAndLoseTheirTags)
{
    // The four characters take one to four bytes in UTF-8, so reversing bytes would break them.
    EXPECT_EQ(StringExtensions::Reverse("aé€𝄞"), "𝄞€éa");
    // A tag runs from the first opening bracket to the next closing one on the same line, so
    // "<<b>" goes as a whole, while a bracket left open or closed a line later stays.
    for (const auto& [tagged, plain] : {std::pair{"a <b>bold</b> word", "a bold word"},
                                        {"1 < 2\n3 > 2", "1 < 2\n3 > 2"},
                                        {"<<b>x>", "x>"},
                                        {"open <", "open <"}})
        EXPECT_EQ(StringExtensions::RemoveRichTextTags(tagged), plain);
}

TEST(Primitives, RoundClampAndParse)
{
    EXPECT_EQ(Primitives::RoundUpToNearest(7, 5), 10);
    // Rounds towards minus infinity, not towards zero, which would give -5.
    EXPECT_EQ(Primitives::RoundDownToNearest(-7, 5), -10);
    EXPECT_EQ(Primitives::RoundUpToNearest(2.1F, 0.5F), 2.5F);
    // A step of zero returns the value unchanged.
    EXPECT_EQ(Primitives::RoundUpToNearest(2.1, 0.0), 2.1);
    EXPECT_EQ(Primitives::Clamp(9, 1, 5), 5);
    EXPECT_EQ(Primitives::Clamp(-9, 1, 5), 1);

    EXPECT_EQ(Primitives::ConvertToType<int>(" +12 "), 12);
    EXPECT_EQ(Primitives::ConvertToType<float>("-1.5"), -1.5F);
    EXPECT_TRUE(Primitives::ConvertToType<bool>("True"));
    EXPECT_EQ(Primitives::ConvertToType<std::string>(" x"), " x");
    // Double is not among the types that can be parsed, so even good text gives 0.
    EXPECT_EQ(Primitives::ConvertToType<double>("2"), 0);
    EXPECT_FALSE(Primitives::IsValidAsType<double>("2"));
    // The last text is a proper number but too large for an int.
    for (const char* text : {"", "1.5", "12x", "+-1", "99999999999"})
        EXPECT_FALSE(Primitives::IsValidAsType<int>(text)) << text;
}

} // namespace
} // namespace test
