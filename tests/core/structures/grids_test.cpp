#include "core/structures/infinite_grids.h"
#include "core/structures/simple_grid.h"
#include "tests/support/stage.h"

namespace test {
namespace {

int Tenfold(int index)
{
    return 10 * index;
}

TEST(Grids, OnlyTheFlatIndexIsChecked)
{
    LogCapture log;
    AiGridData<int> grid(3, 2, Tenfold);
    EXPECT_EQ(grid.Get(2, 1), 50);
    EXPECT_EQ(grid.Get(3, 0), 30);
    EXPECT_EQ(grid.Get(0, 2), 0);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("IndexOutOfRange while getting index 6 (0,2) in grid with size (3,2). Investigate!"));
    EXPECT_THROW(grid.Set(0, 2, 1), std::out_of_range);
    EXPECT_THROW(grid[-1], std::out_of_range);

    EXPECT_EQ(grid.GetCell(-1), Vec2Int(2, -1));
    EXPECT_EQ(grid.GetCell(5), Vec2Int(2, 1));
    EXPECT_THROW(AiGridData<int>().GetCell(0), std::out_of_range);
}

struct Tile final : IClearable {
    void Clear() override { height = 0; }
    int height = 7;
};

TEST(Grids, ASizedGridIsCopiedWalkedAndCleared)
{
    SimpleGrid<int> original;
    original.Initialize(2, 2, {}, 3, 4, Tenfold);
    const SimpleGrid<int> copy(original, [](int cell) { return cell + 1; });
    EXPECT_THAT(std::vector(copy.begin(), copy.end()), ElementsAre(1, 11, 21, 31));
    EXPECT_EQ(copy.GetLocalPos(1, 0), Vec2(4.5F, 2));
    EXPECT_EQ(copy.WorldHeight(), 8);

    auto cells = copy.GetEnumerator();
    EXPECT_THROW(cells.Current(), std::logic_error);
    int sum = 0;
    while (cells.MoveNext())
        sum += cells.Current();
    EXPECT_EQ(sum, 64);
    EXPECT_THROW(cells.Current(), std::logic_error);

    SimpleGrid<Tile> tiles;
    tiles.Initialize(1, 2, {}, 1, 1, [](int) { return Tile(); });
    tiles.Clear();
    EXPECT_EQ(tiles[1].height, 0);
}

TEST(Grids, AnEndlessGridAnswersTheCentreOfTheCellThatHoldsThePoint)
{
    const BLCore::InfiniteGrid flat(1, 1, {10, 0, 0});
    EXPECT_EQ(flat.GetCellCenterWorldSpace(1.5F, 0.2F, false), Vec2(1.5F, 0.5F));
    EXPECT_EQ(flat.GetCellCenterWorldSpace(1.7F, 0.2F, true), Vec2(2, 0));
    EXPECT_EQ(flat.GetCellCenterWorldSpace(1.2F, -0.4F, true), Vec2(1, 0));
    EXPECT_EQ(InfiniteCubeGrid3D(2, 2, 4, {0, 0, 1}).GetCellCenterWorldSpace(-0.1F, 3, 0.5F), Vec3(-1, 3, -1));

    const Vec3 cell{0.5F, 2, 3};
    for (const bool centred : {false, true}) {
        const InfiniteCubeGrid3D grid(cell, {10.25F, -7, 0.5F}, centred);
        for (const Vec3 point : {Vec3(0), Vec3(10.3F, -6.9F, 0.6F), Vec3(-3.1F, 12, 40), Vec3(9.9F, -7.2F, -2.7F)}) {
            const Vec3 offCentre = glm::abs(grid.GetCellCenterWorldSpace(point) - point);
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_LE(offCentre[axis], cell[axis] / 2) << PrintToString(point) << " centred " << centred;
        }
    }
}

} // namespace
} // namespace test
