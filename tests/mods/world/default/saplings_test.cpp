/*
 * Plants saplings in a simulated world, lets them grow and then takes the trunks away to watch the
 * leaves decay. The fixture lays grassy dirt under one fixed spot, and the tests plant there, cut
 * the growth timer short with hasten and search the box around the spot for what grew. Decay is
 * driven by letting world time pass, so those tests remove the trunks first and only then run the
 * clock.
 */
#include "mods/world/default/plants/leaf_decay.hpp"
#include "support/errors.hpp"
#include "tests/mods/world/default/device_test.hpp"

namespace terravox {
namespace {

class SaplingTest : public DeviceTest {
 protected:
  SaplingTest() { world.put(pos.below(), "default:dirt_with_grass"); }

  std::vector<NodePos> find_all(std::string term) {
    // The box starts at the sapling's own height, so the ground below is never found, and it
    // reaches 6 nodes to each side and 20 up.
    const NodeArea surroundings{pos - NodePos{6, 0, 6}, pos + NodePos{6, 20, 6}};
    return world.map().list_nodes_in_box(surroundings, world.game().items.make_matcher({std::move(term)}));
  }

  NodeTimer timer_at(NodePos at) { return world.map().node_timer_at(at); }

  /// Lets the sapling's timer run out now.
  void hasten() {
    // Planting arms the timer for at least 300 seconds, and a refused growth arms it again, so
    // each attempt needs a fresh short timeout before the step.
    timer_at(pos).timer_arm(0.01);
    world.step(2);
  }

  const NodePos pos{0, 0, 3};
};

TEST_F(SaplingTest, ATreeGrowsAndLosesItsOwnLeavesWhenFelled) {
  anna.place("default:sapling 2", pos);
  EXPECT_EQ(anna.wielded(), "default:sapling");
  EXPECT_THAT(timer_at(pos).timer_timeout(), testing::AllOf(testing::Ge(300), testing::Le(1500)));
  hasten();
  EXPECT_TRUE(world.logged("A sapling grows into a tree at (0,0,3)"));
  ASSERT_EQ(world.name_at(pos), "default:tree");

  // Leaves placed by a player must outlive the tree, while the apple put beside the trunk has to
  // fall with those that grew.
  const NodePos placed = anna.place("default:leaves", pos + NodePos{1, 0, 0});
  world.put(pos + NodePos{-1, 1, 0}, "default:apple");
  const int apples = static_cast<int>(find_all("default:apple").size());
  const std::size_t leaves = find_all("default:leaves").size();
  for (const NodePos trunk : find_all("default:tree")) world.put(trunk, "air");
  // No leaf may go within the first 3.9 seconds. With the 12.2 that follow, 16.1 seconds have
  // passed and the tree's own leaves must all be gone.
  world.run_for(3.9s);
  EXPECT_EQ(find_all("default:leaves").size(), leaves);

  world.run_for(12.2s);
  EXPECT_THAT(find_all("default:leaves"), ElementsAre(placed));
  EXPECT_EQ(count_loose("default:apple"), apples);
  EXPECT_EQ(count_loose("default:leaves"), 0);
}

TEST_F(SaplingTest, EverySpeciesStandsWhereItsSaplingStoodAndDecaysWhole) {
  const std::pair<std::string_view, std::string> species[] = {
      {"default:junglesapling", "default:jungletree"},
      {"default:pine_sapling", "default:pine_tree"},
      {"default:acacia_sapling", "default:acacia_tree"},
      {"default:birch_sapling", "default:birch_tree"},
      {"default:cherry_blossom_sapling", "default:cherry_blossom_tree"},
      {"default:bush_sapling", "default:bush_stem"},
      {"default:acacia_bush_sapling", "default:acacia_bush_stem"},
      {"default:pine_bush_sapling", "default:pine_bush_stem"},
  };
  for (const auto& [sapling, trunk] : species) {
    SCOPED_TRACE(sapling);
    world.put(pos.below(), "default:dirt");
    anna.place(sapling, pos);
    hasten();
    EXPECT_EQ(world.name_at(pos), trunk);
    EXPECT_THAT(find_all("group:leaves"), testing::Not(IsEmpty()));

    // Clearing every trunk node also frees the planting spot, and the decay has to finish before
    // the next species is planted in the same place.
    for (const NodePos part : find_all(trunk)) world.put(part, "air");
    world.run_for(16.1s);
    EXPECT_THAT(find_all("group:leaves"), IsEmpty());
  }
}

TEST_F(SaplingTest, APineBesideSnowGrowsSnowy) {
  world.put(pos + NodePos{1, -1, 0}, "default:dirt_with_snow");
  anna.place("default:pine_sapling", pos);
  hasten();
  EXPECT_THAT(find_all("default:snow"), testing::Not(IsEmpty()));
}

TEST_F(SaplingTest, WaitsWithoutSoilOrLight) {
  world.put(pos.below(), "default:sand");
  anna.place("default:sapling", pos);
  hasten();
  // A failed attempt keeps the sapling and sets exactly 300 seconds, not another random time.
  EXPECT_EQ(timer_at(pos).timer_timeout(), 300);

  world.put(pos.below(), "default:dirt");
  // The 5 by 5 roof three nodes up shuts out the light. Opening one node at its edge is later
  // enough for growth.
  world.fill({pos + NodePos{-2, 3, -2}, pos + NodePos{2, 3, 2}}, "default:stone");
  hasten();
  EXPECT_EQ(world.name_at(pos), "default:sapling");

  world.put(pos + NodePos{2, 3, 0}, "air");
  hasten();
  EXPECT_EQ(world.name_at(pos), "default:tree");
}

TEST_F(SaplingTest, IsRefusedWhereItsTreeWouldReachProtectedGround) {
  // The sapling stands at height 0: protection from height 6 up refuses it, and from 7 up no
  // longer does.
  protect_from_everyone({{-20, 6, -20}, {20, 20, 20}});
  anna.place("default:sapling", pos);
  EXPECT_EQ(anna.wielded(), "default:sapling");
  EXPECT_THAT(anna.chat(), Contains("Apple Tree Sapling will intersect protection on growth"));

  protect_from_everyone({{-20, 7, -20}, {20, 20, 20}});
  // The refused sapling is still in hand, and a right click on grass puts it in the grass's place.
  world.put(pos, "default:grass");
  anna.right_click(pos);
  EXPECT_EQ(world.name_at(pos), "default:sapling");
}

TEST_F(SaplingTest, LeavesStayNearAnotherTrunkAndKeepARunningTimer) {
  const NodePos leaf = pos + NodePos{1, 0, 0};
  world.put(leaf, "default:birch_leaves");
  // The leaf at x 1 touches the trunks at 0 and 2. The one at 4 is three nodes away, still near
  // enough to keep it.
  for (const int x : {0, 2, 4}) world.put(pos + NodePos{x, 0, 0}, "default:birch_tree");
  world.put(pos, "air");
  world.run_for(2s);
  world.put(pos + NodePos{2, 0, 0}, "air");
  // The second trunk goes two seconds after the first. More than one second elapsed shows that the
  // running timer was not started again.
  EXPECT_GT(timer_at(leaf).timer_elapsed(), 1);

  world.run_for(15s);
  EXPECT_EQ(world.name_at(leaf), "default:birch_leaves");
  EXPECT_FALSE(timer_at(leaf).timer_is_armed());
  // This tree and its leaves already decay in the loaded game, so registering them again must
  // throw.
  EXPECT_THROW(register_leafdecay(world.game(), {{"default:tree"}, {"default:leaves"}}), ModError);
}

}  // namespace
}  // namespace terravox
