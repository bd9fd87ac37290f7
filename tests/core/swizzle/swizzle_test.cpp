/*
 * Checks a handful of swizzle functions by value, then reads the generated source as text to check
 * the whole family's size and order.
 */
#include "core/swizzle/swizzle.h"
#include "tests/support/folders.h"
#include "tests/support/matchers.h"

#include <fstream>

namespace test {
namespace {

using namespace Tamsworth::Swizzle::SwizzleExtensionFloat;

TEST(Swizzle, EachLetterGivesItsComponent)
{
    // Letters pick components, digits are constants and p takes the extra argument: z=3, x=1, 1,
    // p=9.
    EXPECT_EQ(_zx1p(Vec3(1, 2, 3), 9), Vec4(3, 1, 1, 9));
    EXPECT_EQ(_ff(5), Vec2(5, 5));
    EXPECT_EQ(_pf(5, 7), Vec2(7, 5));
    EXPECT_EQ(_xy(Vec3(1, 2, 3)), Vec2(1, 2));
    EXPECT_EQ(_xyp(Vec2(1, 2), 8), Vec3(1, 2, 8));
    EXPECT_EQ(_y00w(Vec4(1, 2, 3, 4)), Vec4(2, 0, 0, 4));
}

TEST(Swizzle, TheFamilyIsWholeAndInOrder)
{
    std::ifstream file(BuildFolder() / "generated/core/swizzle/functions.inl");
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);)
        if (line.starts_with("inline"))
            names.push_back(line.substr(line.find('_'), line.find('(') - line.find('_')));

    // With n component letters plus 0, 1 and p, k places give (n+3)^k - 3^k names: 16 - 9 = 7 for
    // _ff to _pf. Summed over n from 1 to 4 and k from 2 to 4, that is 4984.
    ASSERT_EQ(names.size(), 4984U);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 7),
                ElementsAre("_ff", "_f0", "_f1", "_fp", "_0f", "_1f", "_pf"));
    EXPECT_EQ(names.back(), "_pppw");
    EXPECT_THAT(names, Each(ContainsRegex("[fxyzw]")));
}

} // namespace
} // namespace test
