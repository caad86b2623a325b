/*
 * Checks the plants and corals that root in the sea bed. Such a plant takes the place of the
 * ground node itself, so the tests read the floor cell and not the water above it. Most of them
 * sink a pit of sand and water, place an item down onto its floor and read back the node, its
 * param2 or the stack in hand. Corals also carry a node timer by which they die when dry, so those
 * checks need the world to run first.
 */
#include "tests/mods/nature/nature_test.hpp"

namespace terravox {
namespace {

constexpr char coral[] = "ocean:coral_red_rubrum";
constexpr char coral_block[] = "ocean:coral_red_rubrum_block";

class OceanTest : public NatureTest {
 protected:
  /// A pit in the stone with sand at the bottom and water up to y = -1, and the player in it beside the middle.
  NodePos sea_floor(int depth) {
    // A depth of 2 puts the sand at y = -3 and water at y = -2 and y = -1, so depth counts the
    // water cells over the floor.
    const NodePos floor{4, -1 - depth, 4};
    world.fill({floor - NodePos{1, 0, 1}, floor + NodePos{1, 0, 1}}, "default:sand");
    world.fill({floor + NodePos{-1, 1, -1}, {floor.x + 1, -1, floor.z + 1}}, "default:water_source");
    ann.go(floor + NodePos{1, 1, 0});
    return floor;
  }

  bool timer_runs(NodePos pos) { return world.map().node_timer_at(pos).timer_is_armed(); }
};

TEST_F(OceanTest, SeaGrassTakesRootInSandUnderWater) {
  const NodePos floor = sea_floor(2);
  ann.place("ocean:posidonia 3", floor.above(), {0, -1, 0});
  EXPECT_EQ(world.name_at(floor), "ocean:posidonia");
  EXPECT_EQ(param2_at(floor), 4);
  EXPECT_EQ(ann.wielded(), "ocean:posidonia 2");

  const NodePos side = floor + NodePos{-1, 0, 0};
  // This water is cut into the stone beside the sand so that the sand can be clicked from the
  // side. The plant goes into the clicked sand, not into the cell in front of it.
  world.put(side + NodePos{-1, 0, 0}, "default:water_source");
  ann.place("ocean:ceramium 3", side + NodePos{-1, 0, 0}, {1, 0, 0});
  EXPECT_EQ(world.name_at(side), "ocean:ceramium") << "against the side of the sand";

  const NodePos dry = {floor.x, 0, floor.z - 3};
  world.put(dry.below(), "default:sand");
  ann.go(dry + NodePos{1, 0, 0});
  ann.place("ocean:posidonia 3", dry, {0, -1, 0});
  EXPECT_EQ(world.name_at(dry.below()), "default:sand") << "no water above";
  EXPECT_EQ(ann.wielded(), "ocean:posidonia 3");
}

TEST_F(OceanTest, SeaweedGrowsAsTallAsTheWaterAllows) {
  const struct {
    int depth;
    // Param2 holds sixteen for each node of height: 4 * 16 = 64 and 6 * 16 = 96. Ten cells of
    // water still give 128, which is eight nodes, so growth is capped there, and three cells are
    // too few to plant in.
    std::optional<int> param2;
  } cases[] = {{3, std::nullopt}, {4, 64}, {6, 96}, {10, 128}};
  for (const auto& [depth, param2] : cases) {
    const NodePos floor = sea_floor(depth);
    ann.place("ocean:macrocystis", floor.above(), {0, -1, 0});
    if (param2) {
      EXPECT_EQ(world.name_at(floor), "ocean:macrocystis") << depth;
      EXPECT_EQ(param2_at(floor), *param2) << depth;
    } else {
      EXPECT_EQ(world.name_at(floor), "default:sand") << depth;
    }
    world.fill({floor - NodePos{1, 0, 1}, {floor.x + 1, -1, floor.z + 1}}, "default:stone");
  }
}

TEST_F(OceanTest, NothingTakesRootInAProtectedCell) {
  const NodePos floor = sea_floor(5);
  // The floor is at y = -6, so the protected cell is the top water cell at y = -1. Protection
  // anywhere the plant would reach counts, not just at its root.
  protect_from_everyone({floor.above(5), floor.above(5)});
  ann.place("ocean:codium", floor.above(), {0, -1, 0});
  EXPECT_EQ(world.name_at(floor), "default:sand");

  protect_from_everyone({floor, floor});
  ann.place("ocean:phyllophora", floor.above(), {0, -1, 0});
  EXPECT_EQ(world.name_at(floor), "default:sand");
  EXPECT_EQ(ann.wielded(), "ocean:phyllophora");
}

TEST_F(OceanTest, ACoralGrowsOnlyFromItsOwnLivingBlock) {
  const NodePos floor = sea_floor(2);
  // Another coral's block and the dead block come first, so the loop ends on the one placement
  // that has to succeed.
  for (const char* block : {"ocean:coral_blue_tubular_block", "ocean:coral_red_rubrum_block_dead", coral_block}) {
    world.put(floor, block);
    ann.place(coral, floor.above(), {0, -1, 0});
  }
  EXPECT_EQ(world.name_at(floor), coral);
  EXPECT_EQ(ann.count(coral), 0);
  EXPECT_TRUE(timer_runs(floor));
}

TEST_F(OceanTest, DiggingARootedPlantGivesItAndPutsItsGroundBack) {
  const NodePos floor = sea_floor(2);
  world.put(floor, "ocean:inky_algae", 48);
  world.put(floor + NodePos{0, 0, 1}, coral);
  EXPECT_EQ(ann.dig(floor).refusal, std::nullopt);
  EXPECT_EQ(ann.dig(floor + NodePos{0, 0, 1}).refusal, std::nullopt);
  // The ground comes back a moment after the dig and not within it, so the floor is read after
  // this wait.
  world.run_for(0.2s);
  EXPECT_EQ(ann.count("ocean:inky_algae"), 1);
  EXPECT_EQ(ann.count(coral), 1);
  EXPECT_EQ(world.name_at(floor), "default:sand");
  EXPECT_EQ(world.name_at(floor + NodePos{0, 0, 1}), coral_block);
  EXPECT_TRUE(timer_runs(floor + NodePos{0, 0, 1}));
}

TEST_F(OceanTest, WhatIsBuiltWhereARootedPlantWasDugStays) {
  const NodePos floor = sea_floor(2);
  world.put(floor, "ocean:nitella", 32);
  ann.dig(floor);
  // Built in the gap between the dig and the return of the ground, which must then leave the new
  // node alone.
  world.put(floor, "default:cobble");
  world.run_for(0.2s);
  EXPECT_EQ(world.name_at(floor), "default:cobble");
}

TEST_F(OceanTest, CoralsDieOutOfWater) {
  const NodePos reef{12, 0, 12};
  world.put(reef + NodePos{0, -1, 0}, coral);
  world.put(reef + NodePos{3, 0, 0}, coral_block);
  world.put(reef + NodePos{16, -1, 0}, coral_block);
  world.put(reef + NodePos{16, 0, 0}, "default:water_source");
  world.run_for(29s);
  EXPECT_EQ(world.name_at(reef + NodePos{0, -1, 0}), coral);
  EXPECT_EQ(world.name_at(reef + NodePos{3, 0, 0}), coral_block);

  // The dry corals were alive at 29 seconds and must be dead by 29 + 32 = 61, so their timers have
  // to run out between the two.
  world.run_for(32s);
  EXPECT_EQ(world.name_at(reef + NodePos{0, -1, 0}), "ocean:coral_red_rubrum_block_dead");
  EXPECT_EQ(world.name_at(reef + NodePos{3, 0, 0}), "ocean:coral_red_rubrum_block_dead");
  EXPECT_EQ(world.name_at(reef + NodePos{16, -1, 0}), coral_block) << "water beside it";
  EXPECT_TRUE(timer_runs(reef + NodePos{16, -1, 0}));
  // The rooted coral drops itself and leaves its dead block behind, while the bare block turns
  // dead and drops nothing.
  EXPECT_THAT(world.dropped_items(), ElementsAre(coral));
}

TEST_F(OceanTest, ASeaPlantFallsLikeSand) {
  const NodePos plant{3, 2, 3};
  world.put(plant.below(), "default:dirt");
  world.put(plant, "ocean:ammania_bonsai", 4);
  EXPECT_EQ(ann.dig(plant.below()).refusal, std::nullopt);
  world.run_for(3s);
  // The dirt was at y = 1 with open space under it, so the plant falls two cells, from y = 2 to y
  // = 0.
  EXPECT_EQ(world.name_at(plant.below(2)), "ocean:ammania_bonsai");
}

TEST_F(OceanTest, TitlesOfTheBlocks) {
  // The dead titles follow no single pattern, one saying Block and another Coral, so they are
  // pinned word for word.
  const struct {
    std::string_view node, title;
  } cases[] = {
      {"ocean:coral_blue_tubular_block", "Blue Tubular Coral (Block)"},
      {"ocean:coral_blue_tubular_block_dead", "Blue Tubular Block (Dead)"},
      {"ocean:coral_pink_acropora_block_dead", "Pink Acropora Coral (Dead)"},
      {"ocean:inky_algae", "Inky Algae"},
  };
  for (const auto& [node, title] : cases) EXPECT_EQ(game.items.find_node(node)->item.item_title, title) << node;
}

}  // namespace
}  // namespace terravox
