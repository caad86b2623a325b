#include "mods/creatures/villages/construction/ground_work.hpp"

#include "tests/mods/creatures/villages/village_scene.hpp"

namespace terravox {
namespace {

using GroundWorkTest = VillageScene;

TEST_F(GroundWorkTest, TheFoundationIsTwentyNodesOfDirtOverStone) {
  for (int column = 0; column < 30; ++column) {
    const NodePos surface{column, 0, 0};
    fill_column(surface.below(), 21, "default:gravel");
    lay_foundation(game, surface, random);

    EXPECT_EQ(world.name_at(surface), "air");
    EXPECT_EQ(world.name_at(surface.below(2)), "default:dirt");
    EXPECT_EQ(world.name_at(surface.below(5)), "default:stone");
    EXPECT_EQ(world.name_at(surface.below(20)), "default:stone");
    EXPECT_EQ(world.name_at(surface.below(21)), "default:gravel");
    // Once stone, never dirt again further down.
    for (int depth = 3; depth < 20; ++depth) {
      if (world.name_at(surface.below(depth)) == "default:stone") {
        EXPECT_EQ(world.name_at(surface.below(depth + 1)), "default:stone") << column;
      }
    }
  }
}

TEST_F(GroundWorkTest, AQuarterTurnedTownhallClearsElevenByTenUpToThirtySixAbove) {
  world.fill({{-2, 1, -2}, {13, 40, 13}}, "default:wood");
  const SitePlan plan{{planned("townhall", {0, 0, 0}, SchematicRotation::by_90)}, 1};
  terraform(game, plan, random, kept);

  EXPECT_EQ(world.name_at({0, 1, 0}), "air");
  EXPECT_EQ(world.name_at({10, 36, 9}), "air");
  EXPECT_EQ(world.name_at({10, 37, 9}), "default:wood");
  EXPECT_EQ(world.name_at({11, 1, 0}), "default:wood");
  EXPECT_EQ(world.name_at({0, 1, 10}), "default:wood");
  EXPECT_EQ(world.name_at({-1, 1, 0}), "default:wood");
  EXPECT_EQ(world.name_at({10, -1, 9}), "default:dirt");
  EXPECT_EQ(world.name_at({11, -1, 0}), "default:stone");
}

TEST_F(GroundWorkTest, PathsRunAsOneChainFromBuildingToBuilding) {
  world.fill({{-5, 0, -5}, {10, 0, 10}}, "default:dirt_with_grass");
  const SitePlan plan{{planned("townhall", {0, 0, 0}), planned("well", {6, 0, 0}), planned("lamp", {5, 0, 4})}, 3};
  lay_paths(game, plan, kept);

  const auto gravel =
      world.map().list_nodes_in_box({{-5, 0, -5}, {10, 0, 10}}, game.items.make_matcher({"default:gravel"}));
  // To the well along +x, stopping next to it; then from there along +z, next to the lamp.
  EXPECT_THAT(gravel,
              testing::UnorderedElementsAre(NodePos{1, 0, 0}, NodePos{2, 0, 0}, NodePos{3, 0, 0}, NodePos{4, 0, 0},
                                            NodePos{5, 0, 0}, NodePos{5, 0, 1}, NodePos{5, 0, 2}, NodePos{5, 0, 3}));
}

TEST_F(GroundWorkTest, AWalkerDiagonallyNextToItsTargetTakesOneStepAndPrefersPlusX) {
  world.fill({{-5, 0, -5}, {5, 0, 5}}, "default:dirt_with_grass");
  const SitePlan plan{{planned("townhall", {0, 0, 0}), planned("lamp", {1, 0, 1})}, 2};
  lay_paths(game, plan, kept);
  EXPECT_EQ(world.name_at({1, 0, 0}), "default:gravel");
  EXPECT_EQ(world.name_at({0, 0, 1}), "default:dirt_with_grass");
}

}  // namespace
}  // namespace terravox
