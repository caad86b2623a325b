/*
 * Generates chunks and checks where wild flowers, mushrooms and waterlilies end up. Each test
 * builds a world for a named generator, views the chunk at a fixed site and looks at the nodes
 * around the plants it finds. The minimum counts keep the loops over positions from passing on an
 * empty list.
 */
#include "support/geometry/position_text.hpp"
#include "tests/mods/nature/nature_test.hpp"

namespace terravox {
namespace {

WorldOptions generated(std::string_view generator) {
  return {.mods = load_flowers_and_ocean, .settings = {{"mg_name", std::string(generator)}}};
}

std::vector<std::string> flower_names() {
  std::vector<std::string> names;
  // The table's names lack the mod prefix, so an entry named tulip is looked up as flowers:tulip.
  for (const FlowerEntry& flower : flower_table) names.push_back(fmt::format("flowers:{}", flower.name));
  return names;
}

const std::vector<std::string> mushrooms{"flowers:mushroom_brown", "flowers:mushroom_red"};

TEST(WildPlantsTest, FlowersAndMushroomsGrowOnGrassInTheForests) {
  TestWorld world(generated("continents"));
  const ChunkView forest(world.game(), {160, 0, -240});
  const std::vector<NodePos> flowers = find_all(forest, flower_names());
  const std::vector<NodePos> fungi = find_all(forest, mushrooms);
  EXPECT_GT(flowers.size(), 10U);
  EXPECT_GT(fungi.size(), 10U);
  for (const NodePos pos : flowers) {
    EXPECT_EQ(forest.name(pos.below()), "default:dirt_with_grass") << forest.name(pos);
    EXPECT_GE(pos.y, 2);
  }
  for (const NodePos pos : fungi) EXPECT_EQ(forest.name(pos.below()), "default:dirt_with_grass");
}

TEST(WildPlantsTest, TheOldGeneratorHasFlowersOnLowGrassAndMushroomsByTrees) {
  TestWorld world(generated("v6"));
  const ChunkView meadow(world.game(), {80, 0, 0});
  const std::vector<NodePos> flowers = find_all(meadow, flower_names());
  ASSERT_GT(flowers.size(), 100U);
  for (const NodePos pos : flowers) {
    EXPECT_EQ(meadow.name(pos.below()), "default:dirt_with_grass") << meadow.name(pos);
    EXPECT_THAT(pos.y, testing::AllOf(testing::Ge(2), testing::Le(31)));
  }

  const std::vector<NodePos> fungi = find_all(meadow, mushrooms);
  ASSERT_GT(fungi.size(), 5U);
  for (const NodePos pos : fungi) {
    int trunks = 0;
    // The box is three by three and two high: the mushroom's own level and the one below, so a
    // trunk whose top is level with the mushroom's ground still counts.
    NodeArea{pos + NodePos{-1, -1, -1}, pos + NodePos{1, 0, 1}}.for_each(
        [&](NodePos near) { trunks += meadow.name(near) == "default:tree" ? 1 : 0; });
    EXPECT_GE(trunks, 1) << format_position(pos);
  }
}

TEST(WildPlantsTest, WaterliliesFloatOnShallowWater) {
  for (const auto& [generator, site] : {std::pair{"continents", NodePos{80, 0, -240}}, {"v6", NodePos{160, 0, 240}}}) {
    TestWorld world(generated(generator));
    const ChunkView shallows(world.game(), site);
    const std::vector<NodePos> lilies = shallows.find("flowers:waterlily");
    EXPECT_GT(lilies.size(), 3U) << generator;
    for (const NodePos pos : lilies) {
      // The water has to be one cell deep: pad at y = 2, source at y = 1, dirt at y = 0.
      EXPECT_EQ(pos.y, 2);
      EXPECT_EQ(shallows.name(pos.below()), "default:water_source");
      EXPECT_EQ(shallows.name(pos.below(2)), "default:dirt");
      EXPECT_LE(shallows.cell(pos).param2, 3);
    }
  }
}

}  // namespace
}  // namespace terravox
