/*
 * Places waterlilies on a one-cell pool and checks where they float, what the stack in hand loses
 * and how the open and closed forms swap with the light. The tests fill the pool with a liquid
 * first, then aim straight down at it from the cell above.
 */
#include "tests/mods/nature/nature_test.hpp"

namespace terravox {
namespace {

constexpr char lily[] = "flowers:waterlily";

class WaterlilyTest : public NatureTest {
 protected:
  /// A pool of one source, sunk into the stone.
  NodePos pool(std::string_view liquid) {
    world.put(water, liquid);
    return water;
  }

  NodePos place_on_top(std::string_view item = "flowers:waterlily 5") {
    return ann.place(item, water.above(), {0, -1, 0});
  }

  const NodePos water{0, -1, 3};
};

TEST_F(WaterlilyTest, FloatsOnStillWaterTurnedAnyWay) {
  pool("default:water_source");
  place_on_top();
  EXPECT_EQ(world.name_at(water.above()), lily);
  // Values 0 to 3 are the four ways a pad can be turned; which one comes up is left open.
  EXPECT_LE(param2_at(water.above()), 3);
  EXPECT_EQ(ann.wielded(), "flowers:waterlily 4");

  make_everyone_creative();
  ann.dig(water.above());
  place_on_top();
  EXPECT_EQ(world.name_at(water.above()), lily);
  EXPECT_EQ(ann.wielded(), "flowers:waterlily 5");
}

TEST_F(WaterlilyTest, NeedsASourceOfWater) {
  for (const char* liquid : {"default:water_flowing", "default:lava_source"}) {
    pool(liquid);
    place_on_top();
    EXPECT_EQ(world.name_at(water.above()), "air") << liquid;
    EXPECT_EQ(ann.wielded(), "flowers:waterlily 5") << liquid;
  }
  pool("default:river_water_source");
  place_on_top();
  EXPECT_EQ(world.name_at(water.above()), lily);
}

TEST_F(WaterlilyTest, LeavesWhatStandsBesideTheWaterAndProtectedCells) {
  pool("default:water_source");
  const NodePos beside = water + NodePos{1, 0, 0};
  world.put(beside.above(), "default:stone");
  world.put(beside, "default:torch", 3);
  // The water is aimed at from the side here, so the cell in front of the clicked face is the
  // torch's and not the one above the water.
  ann.place("flowers:waterlily 5", beside, {-1, 0, 0});
  EXPECT_EQ(world.name_at(beside), "default:torch");
  EXPECT_EQ(ann.wielded(), "flowers:waterlily 5");

  protect_from_everyone({water.above(), water.above()});
  place_on_top();
  EXPECT_EQ(world.name_at(water.above()), "air");
  EXPECT_EQ(ann.wielded(), "flowers:waterlily 5");
}

TEST_F(WaterlilyTest, OpensByDayClosesInTheDarkAndIsPickedClosed) {
  pool("default:water_source");
  place_on_top();
  const NodePos pad = water.above();
  const int facing = param2_at(pad);
  run_action("Waterlily Flower", pad);
  EXPECT_EQ(world.name_at(pad), "flowers:waterlily_flower");
  EXPECT_EQ(param2_at(pad), facing);

  // Four sides and the top are closed, and the pool below lies in stone, so no daylight reaches
  // the pad.
  for (const NodePos side :
       {NodePos{1, 0, 0}, NodePos{-1, 0, 0}, NodePos{0, 0, 1}, NodePos{0, 0, -1}, NodePos{0, 1, 0}}) {
    world.put(pad + side, "default:stone");
  }
  run_action("Waterlily Flower", pad);
  EXPECT_EQ(world.name_at(pad), lily);
  EXPECT_EQ(param2_at(pad), facing);

  world.put(pad.above(), "air");
  run_action("Waterlily Flower", pad);
  ASSERT_EQ(world.name_at(pad), "flowers:waterlily_flower");
  EXPECT_EQ(ann.dig(pad).refusal, std::nullopt);
  // Five in hand, one placed and one picked: 4 + 1 = 5, and the open flower comes back as the
  // closed item.
  EXPECT_EQ(ann.count(lily), 5);
}

}  // namespace
}  // namespace terravox
