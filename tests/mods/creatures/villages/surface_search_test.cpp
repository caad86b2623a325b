/*
 * Puts single nodes into an empty stretch of the flat world and checks which of them the surface
 * search returns. The start decides the direction: from air the search goes down, from stone,
 * water or an unloaded node it goes up. Each start is therefore chosen to force one direction.
 */
#include "mods/creatures/villages/planning/surface_search.hpp"

#include "tests/mods/creatures/villages/village_scene.hpp"

namespace terravox {
namespace {

using SurfaceSearchTest = VillageScene;

TEST_F(SurfaceSearchTest, FindsGroundWithOpenSpaceAboveInEitherDirection) {
  world.put({0, 0, 0}, "default:dirt_with_grass");
  world.put({0, 1, 0}, "default:dirt_with_grass");
  world.put({3, 0, 0}, "default:sand");
  world.put({3, 1, 0}, "default:tree");

  // Coming down from y = 10 the search meets the upper grass node first.
  const auto from_air = find_surface(game, {0, 10, 0}, kept);
  ASSERT_TRUE(from_air);
  EXPECT_EQ(from_air->pos, (NodePos{0, 1, 0}));
  EXPECT_EQ(from_air->node_name, "default:dirt_with_grass");

  // Looking up from the stone, the lower node counts too: the name above it holds "grass".
  const auto from_stone = find_surface(game, {0, -5, 0}, kept);
  ASSERT_TRUE(from_stone);
  EXPECT_EQ(from_stone->pos, (NodePos{0, 0, 0}));

  // A trunk's name holds "tree".
  const auto under_tree = find_surface(game, {3, 10, 0}, kept);
  ASSERT_TRUE(under_tree);
  EXPECT_EQ(under_tree->pos, (NodePos{3, 0, 0}));
}

TEST_F(SurfaceSearchTest, SandUnderWaterIsNoSurfaceAndWaterLooksUpward) {
  world.put({0, 0, 0}, "default:sand");
  world.fill({{0, 1, 0}, {0, 3, 0}}, "default:water_source");
  EXPECT_FALSE(find_surface(game, {0, 10, 0}, kept));

  world.put({5, 0, 5}, "default:dirt_with_grass");
  // The grass two nodes below would be found by a search going down, so an empty result shows that
  // water sends it up.
  world.put({5, 2, 5}, "default:water_source");
  EXPECT_FALSE(find_surface(game, {5, 2, 5}, kept));
}

TEST_F(SurfaceSearchTest, TriesTheStartAndTheNext199Nodes) {
  // From y = -1 the 200 tries end at -1 + 199 = 198, so grass at 198 is the last that can be found
  // and grass at 199 is one too high.
  world.put({0, 198, 0}, "default:dirt_with_grass");
  world.put({1, 199, 0}, "default:dirt_with_grass");
  const auto near = find_surface(game, {0, -1, 0}, kept);
  ASSERT_TRUE(near);
  EXPECT_EQ(near->pos, (NodePos{0, 198, 0}));
  EXPECT_FALSE(find_surface(game, {1, -1, 0}, kept));
}

TEST_F(SurfaceSearchTest, AnUnloadedStartLooksUpwardAndLoadsWhatItReads) {
  const NodePos far{1000, 20, 1000};
  // Without this check the last line could pass on a block that was loaded all along.
  ASSERT_FALSE(world.map().read_node_if_loaded(far));
  EXPECT_FALSE(find_surface(game, far, kept));
  EXPECT_TRUE(world.map().read_node_if_loaded(far));
}

}  // namespace
}  // namespace terravox
