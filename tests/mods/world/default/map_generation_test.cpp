/*
 * Checks the landscape that the default mod sets up for two generators, and the schematic files
 * its trees are built from. The landscape tests create a world for each generator or seed and
 * examine the chunk around a chosen position. The schematic tests need no world: they read the
 * files, turn them into a map from position to node and check the geometry. File paths are
 * relative, so the working directory must contain data/default/schematics.
 */
#include "mods/world/default/mapgen/map_generation.hpp"

#include <gmock/gmock.h>

#include "mods/world/default/default_mod.hpp"
#include "support/text/text.hpp"
#include "tests/platform/mapgen/generated_world.hpp"

namespace terravox {
namespace {

// Defines a biome before the default mod loads, so a test can tell whether leftovers are cleared:
// v6 must end with 0 biomes although one was registered earlier.
WorldOptions base_landscape(NameMap<std::string> settings, std::uint64_t seed = 1) {
  const auto load = [](ModLoader& mods) {
    mods.load("earlier", [](Game& game) { game.generation.define_biome({.biome_name = "of_an_earlier_mod"}); });
    mods.load<DefaultMod>("default");
  };
  return {.mods = load, .settings = std::move(settings), .seed = seed};
}

TEST(MapGenerationTest, RegistersTheSetThatSuitsTheGenerator) {
  struct Case {
    NameMap<std::string> settings;
    std::size_t biomes;
    std::size_t ores;
    std::size_t decorations;
  };
  // The counts are exact, so adding or removing a registration means changing them here. The
  // smaller chunksize drops one decoration, 22 instead of 23.
  const Case cases[] = {
      {{{"mg_name", "continents"}}, 29, 35, 23},
      {{{"mg_name", "continents"}, {"chunksize", "4"}}, 29, 35, 22},
      {{{"mg_name", "v6"}}, 0, 36, 4},
  };
  for (const Case& expected : cases) {
    TestWorld world(base_landscape(expected.settings));
    EXPECT_EQ(world.game().generation.biome_registry().size(), expected.biomes);
    EXPECT_EQ(world.game().generation.ore_registry().size(), expected.ores);
    EXPECT_EQ(world.game().generation.decoration_registry().size(), expected.decorations);
  }
}

TEST(MapGenerationTest, WoodIsAShortWalkFromTheStart) {
  for (const char* generator : {"continents", "v6"}) {
    for (const std::uint64_t seed : {1, 2, 3}) {
      TestWorld world(base_landscape({{"mg_name", generator}}, seed));
      const ChunkView start(world.game(), nearest_node(world.game().mapgen.find_spawn_position()));
      std::size_t trunks = 0;
      // Sums several species because the biome at the start depends on the seed. The limit below
      // counts trunk nodes, not trees.
      for (const char* trunk : {"default:tree", "default:pine_tree", "default:birch_tree", "default:jungletree"}) {
        trunks += start.find(trunk).size();
      }
      EXPECT_GT(trunks, 20U) << generator << " " << seed;
    }
  }
}

TEST(MapGenerationTest, AStartInTheSnowAvoidsWhatStandsThere) {
  for (const std::uint64_t snowy_seed : {2, 6, 7}) {
    TestWorld world(base_landscape({{"mg_name", "continents"}}, snowy_seed));
    // Covers nine tenths of the snowy ground with cobble, so a start chosen without regard to
    // decorations would very likely land in it. It must be defined before the spawn search below.
    world.game().generation.define_decoration(
        {.placed_on_nodes = {"default:dirt_with_snow"}, .fill_fraction = 0.9, .deco_nodes = {"default:cobble"}});

    // Raising by half a node makes a height on the border between two nodes round to the upper
    // one, where the feet are.
    const NodePos feet = nearest_node(world.game().mapgen.find_spawn_position().raised(0.5));
    EXPECT_EQ(world.name_at(feet), "default:snow") << snowy_seed;
  }
}

TEST(MapGenerationTest, DiamondsLieDeepAndOnlyTheSimpleWorldHasAFloor) {
  for (const std::string generator : {"continents", "v6"}) {
    TestWorld world(base_landscape({{"mg_name", generator}}));
    const ChunkView deep(world.game(), {0, -60, 0});

    const std::vector<NodePos> diamonds = deep.find("default:stone_with_diamond");
    // Stops here when nothing is found, because the minimum and maximum of an empty list are
    // undefined.
    ASSERT_FALSE(diamonds.empty());
    EXPECT_GE(std::ranges::min(diamonds, {}, &NodePos::y).y, -59);
    EXPECT_LE(std::ranges::max(diamonds, {}, &NodePos::y).y, -48);
    // Three full layers of 80 by 80 are 19200 nodes. The quotient is thus 1 for a complete floor
    // and 0 for none, with 5% of leeway either way.
    EXPECT_NEAR(deep.find("default:bedrock").size() / (3.0 * 80 * 80), generator == "v6" ? 1 : 0, 0.05);
  }
}

/// A schematic's cells by position.
std::map<NodePos, SchematicNode> cells_of(const Schematic& schematic) {
  std::map<NodePos, SchematicNode> cells;
  auto entry = schematic.cells.begin();
  // The area includes both corners, hence size minus one. The walk must visit positions in the
  // order in which the cells are stored, and the iterator has to advance for nameless cells too,
  // or all later cells would shift.
  NodeArea{{}, schematic.size - NodePos{1, 1, 1}}.for_each([&](NodePos pos) {
    if (const SchematicNode& node = schematic.palette[*entry++]; !node.name.empty()) cells[pos] = node;
  });
  return cells;
}

// A trunk that is placed only with some probability does not count, because leaves could then be
// left without support.
bool is_trunk(const SchematicNode& node) {
  return node.probability == 1 && (node.name.ends_with("tree") || node.name.ends_with("stem"));
}

// The bush test comes first: a name that starts with acacia and contains bush must give 1, not 2.
int decay_radius(std::string_view schematic) {
  if (text_contains(schematic, "bush")) return 1;
  const bool is_tight =
      schematic.starts_with("apple") || schematic.starts_with("acacia") || text_contains(schematic, "jungle");
  return is_tight ? 2 : 3;
}

TEST(MapGenerationTest, EveryLeafOfASchematicCanDecay) {
  for (const auto& file : std::filesystem::directory_iterator("data/default/schematics")) {
    const std::string name = file.path().stem();
    const std::map<NodePos, SchematicNode> cells = cells_of(read_schematic(file.path()));
    for (const auto& [pos, node] : cells) {
      if (!node.name.ends_with("leaves") && !node.name.ends_with("needles") && node.name != "default:apple") continue;

      // The reach is a cube around the leaf, so a trunk at a diagonal offset of (2, 2, 2) still
      // holds it at radius 2.
      const NodeArea within_reach = NodeArea::around(pos, decay_radius(name));
      const auto holds_it = [&](const auto& cell) {
        return within_reach.contains(cell.first) && is_trunk(cell.second);
      };
      ASSERT_TRUE(node.param2 == 0 && std::ranges::any_of(cells, holds_it)) << name;
    }
  }
}

TEST(MapGenerationTest, ASaplingsTreeFitsItsVolumeAndTouchesNeitherTheSoilNorItsNeighbours) {
  const std::pair<const char*, NodePos> trees[] = {
      {"apple", {7, 8, 7}},       {"cherry_blossom", {7, 8, 7}}, {"jungle", {5, 17, 5}},
      {"acacia", {9, 9, 9}},      {"birch", {5, 14, 5}},         {"pine", {5, 16, 5}},
      {"small_pine", {5, 16, 5}}, {"snowy_pine", {5, 16, 5}},    {"snowy_small_pine", {5, 16, 5}},
  };
  for (const auto& [species, size] : trees) {
    const Schematic tree = read_schematic(fmt::format("data/default/schematics/{}_tree_from_sapling.tvs", species));
    EXPECT_EQ(tree.size, size) << species;
    // The product is 1 only if both bottom layers are certain to be placed, as probabilities do
    // not exceed 1.
    EXPECT_EQ(tree.layer_probabilities[0] * tree.layer_probabilities[1], 1) << species;

    std::map<NodePos, SchematicNode> foot = cells_of(tree);
    // Keeps layers 0 and 1. The single named cell left must be the trunk in the middle of layer 1,
    // for example {3, 1, 3} for a size of {7, 8, 7}, so layer 0 holds nothing that would replace
    // the soil.
    std::erase_if(foot, [](const auto& cell) { return cell.first.y > 1; });
    EXPECT_EQ(foot.size(), 1U) << species;
    EXPECT_TRUE(is_trunk(foot[{size.x / 2, 1, size.z / 2}])) << species;
  }
}

}  // namespace
}  // namespace terravox
