/*
 * Checks the terrain node by node: biome layers, light, water, ores, decorations and structures.
 * The fixture builds a coastal world and picks a chunk with both sea and land. A test then adds
 * its own entries to the registry and generates that chunk, or a deep one, again. Because a view
 * is made from the entries of its moment, definitions have to come before the ChunkView that
 * should show them. Where a test would pass on a chunk without the thing in question, it first
 * asserts that the thing is there.
 */
#include <set>

#include <gmock/gmock.h>

#include "platform/map/blocks/block_loader.hpp"
#include "support/files.hpp"
#include "tests/platform/mapgen/generated_world.hpp"

namespace terravox {
namespace {

using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Le;

// With chunks 80 nodes high this one reaches from y -272 to -193, far below the two biomes of the
// coast.
constexpr NodePos deep_down{0, -200, 0};

/// A meadow above the water line and a sandy sea below it.
class TerrainTest : public ::testing::Test {
 protected:
  // Static, as it is needed to construct the world member, and because a test builds a second
  // world from it.
  static WorldOptions coast() {
    return terrain_options({"turf", "soil", "sand", "rock", "ice", "dust", "ore", "plant", "wood"}, [](Game& game) {
      game.generation.define_biome({.biome_name = "meadow",
                                    .biome_surface_node = "land:turf",
                                    .top_depth = 1,
                                    .filler_node = "land:soil",
                                    .filler_depth = 2,
                                    .lowest_y = 1});
      game.generation.define_biome(
          {.biome_name = "sea", .biome_surface_node = "land:sand", .top_depth = 1, .lowest_y = -100, .highest_y = 0});
    });
  }

  /// A chunk that holds both deep water and high ground, but no peak.
  NodePos find_shore() {
    // Goes along +x chunk by chunk until the heights fit. The chunk's top is at y 47, so a limit
    // of 40 leaves at least seven free nodes over the ground for what grows there.
    for (NodePos pos; pos.x < world_limit; pos.x += 80) {
      const auto [lowest, highest] = std::ranges::minmax(ChunkView(game, pos).chunk().output.height_map);
      if (lowest <= -5 && highest >= 14 && highest <= 40) return pos;
    }
    throw std::runtime_error("The world has no shore");
  }

  /// A stem with an arm at its top that reaches along +x.
  DecorationDef gallows() {
    // The first layer is empty because it lies at the height of the ground node. The layer with a
    // chance makes the stem three or four nodes tall, and the arm loses about a fifth of its
    // nodes.
    const std::filesystem::path file = folder.path() / "gallows.tvs";
    EXPECT_FALSE(write_file_atomically(file, R"(
        size 4 5 1
        node W land:wood force
        node A land:plant chance 0.8
        layer
        ....
        layer chance 0.5
        W...
        layer
        W...
        layer
        W...
        layer
        WAAA)"));
    return {.deco_kind = DecorationKind::whole_structure,
            .placed_on_nodes = {"land:turf"},
            .fill_fraction = 0.05,
            .deco_schematic = file,
            .deco_rotation = SchematicRotation::random};
  }

  // The order of these members matters: the world comes before the reference to its game, and
  // find_shore() needs that game. The folder comes first, so it is destroyed last and its
  // schematic file stays there while the world exists.
  TemporaryFolder folder;
  TestWorld world{coast()};
  Game& game = world.game();
  const NodePos shore = find_shore();
};

// Chunks of another size have their borders elsewhere, so any seam shows as a difference.
TEST_F(TerrainTest, IsTheSameWhereverTheChunkBordersLie) {
  WorldOptions small_chunks = coast();
  // One block to a chunk puts a border every 16 nodes, where the default has one every 80.
  small_chunks.settings["chunksize"] = "1";
  TestWorld other(small_chunks);

  // Both worlds must get equal entries in equal order, since later entries build on what earlier
  // ones have placed.
  for (Game* each : {&game, &other.game()}) {
    GenerationRegistry& entries = each->generation;
    // Above y 10 this biome competes with the meadow, so the choice by climate has to come out
    // alike on both sides of a border.
    entries.define_biome({.dust_node = "land:dust",
                          .biome_surface_node = "land:turf",
                          .top_depth = 1,
                          .lowest_y = 10,
                          .heat_value = 1,
                          .humidity_value = 1});
    entries.define_ore({.ore_kind = OreKind::blob_shaped,
                        .ore_node = "land:rock",
                        .host_nodes = {"fixture:stone", "land:turf"},
                        .cluster_rarity = 2000,
                        .cluster_span = 7});
    entries.define_ore({.ore_node = "land:ore",
                        .host_nodes = {"fixture:stone"},
                        .cluster_rarity = 300,
                        .cluster_ore_count = 9,
                        .cluster_span = 4});
    entries.define_decoration(gallows());
    // These columns need wood nearby, which comes from the structures defined just before. Near a
    // border that wood may stand in the neighbouring chunk, so a chunk cannot decide from its own
    // nodes alone.
    entries.define_decoration({.placed_on_nodes = {"land:turf"},
                               .fill_fraction = 0.1,
                               .near_nodes = {"land:wood"},
                               .near_count = 1,
                               .deco_nodes = {"land:ice"},
                               .deco_height_max = 6});
  }

  const ChunkView whole(game, shore);
  // A kind of node that is absent would make the comparison empty for its entry.
  for (const char* node : {"land:dust", "land:rock", "land:ore", "land:plant", "land:ice", "fixture:water_source"}) {
    ASSERT_FALSE(whole.find(node).empty()) << node;
  }
  // Counting gives one failure with a number, where an expectation per node could print up to
  // 512000 of them.
  int differences = 0;
  for_each_block(whole.area(), [&](BlockPos block) {
    // In the other world a chunk is exactly this one block, so the 125 blocks of the large chunk
    // are compared with 125 separately generated ones.
    const ChunkView part(other.game(), block.origin());
    block.area().for_each([&](NodePos pos) { differences += part.name(pos) != whole.name(pos); });
  });
  EXPECT_EQ(differences, 0);
}

TEST_F(TerrainTest, LaysTheLayersOfTheBiomeWithTheNearestClimateAtEachHeight) {
  game.generation.clear_biomes();
  // A heat of 900 is far from any climate here, so this biome loses wherever the next one is
  // allowed. It has no height limits and takes over below y -25.
  game.generation.define_biome({.biome_surface_node = "land:wood", .top_depth = 1, .heat_value = 900});
  game.generation.define_biome({.dust_node = "land:dust",
                                .biome_surface_node = "land:turf",
                                .top_depth = 1,
                                .filler_node = "land:soil",
                                .filler_depth = 2,
                                .stone_node = "land:rock",
                                .water_surface_node = "land:ice",
                                .water_surface_depth = 2,
                                .lowest_y = -25});
  const ChunkView view(game, shore);

  const auto section = [&](NodePos top, int depth) {
    std::vector<std::string> names;
    for (int step = 0; step < depth; ++step) names.push_back(view.name(top.below(step)));
    return names;
  };
  const std::vector<NodePos> turf = view.find("land:turf");
  // Height 6 is dry land and -2 is sea floor. Both must occur among the turf, or the iterators
  // below would point at nothing.
  const auto land = std::ranges::find(turf, 6, &NodePos::y);
  const auto sea_floor = std::ranges::find(turf, -2, &NodePos::y);
  ASSERT_NE(land, turf.end());
  ASSERT_NE(sea_floor, turf.end());

  // Read downwards from y 8: air, dust at 7, turf at 6, two of soil, then the biome's own stone.
  EXPECT_THAT(section(land->above(2), 6),
              ElementsAre("air", "land:dust", "land:turf", "land:soil", "land:soil", "land:rock"));
  // Read downwards from y 2: dust on the ice, two nodes of ice at 1 and 0, water at -1 and the
  // turf of the sea floor at -2.
  EXPECT_THAT(section(sea_floor->above(4), 5),
              ElementsAre("land:dust", "land:ice", "land:ice", "fixture:water_source", "land:turf"));
  // The second biome ends at -25, so plain stone begins at -26. The first biome's wood is missing
  // even there, because that deep it has no surface to cover.
  EXPECT_EQ(std::ranges::max(view.find("fixture:stone"), {}, &NodePos::y).y, -26);
  EXPECT_TRUE(view.find("land:wood").empty());
}

TEST_F(TerrainTest, IsLitAndItsWaterIsAtRest) {
  const ChunkView view(game, shore);
  EXPECT_TRUE(view.chunk().unsettled_liquids.empty());
  for (const NodePos ground : view.ground()) {
    // Sand is left out because it lies under water, where full sunlight cannot be expected.
    if (view.name(ground) == "land:turf") {
      ASSERT_EQ(view.cell(ground.above()).param1, sunlight_level);
    }
  }

  const ChunkView deep(game, deep_down);
  for (const NodePos cave : deep.find("air")) ASSERT_EQ(deep.cell(cave).param1, 0);

  // Water put into empty air has to flow, so the chunk must report it. From y 400 up, the entry
  // touches neither of the two chunks checked before.
  game.generation.define_ore(
      {.ore_node = "fixture:water_source", .host_nodes = {"air"}, .cluster_rarity = 5000, .lowest_y = 400});
  EXPECT_FALSE(ChunkView(game, {0, 500, 0}).chunk().unsettled_liquids.empty());
}

TEST_F(TerrainTest, WhatGrowsInTheChunkAboveShadesTheGround) {
  // The wood hangs 61 nodes above its turf. Turf in this chunk lies between y 1 and 40, so the
  // wood is at 62 to 101, in the chunk above, which spans 48 to 127.
  constexpr int height = 60;
  game.generation.define_decoration(
      {.placed_on_nodes = {"land:turf"}, .fill_fraction = 1, .deco_nodes = {"land:wood"}, .vertical_offset = height});
  const NodePos ground = ChunkView(game, shore).find("land:turf").at(0);
  // Taken alone, the lower chunk knows nothing of the wood and is fully lit. The shade can come
  // only once both are in the map.
  ASSERT_EQ(ChunkView(game, shore).cell(ground.above()).param1, sunlight_level);

  // Blocks that the map may already hold date from before the decoration, so they are erased and
  // then generated again with it.
  game.blocks.erase_area_blocks(NodeArea::around(ground, 160));
  for_each_block({ground, ground.above(height + 1)}, [&](BlockPos block) { game.blocks.load_block(block); });
  ASSERT_EQ(world.name_at(ground.above(height + 1)), "land:wood");
  EXPECT_LT(world.map().node_light_level(ground.above()).value(), sunlight_level);
}

TEST_F(TerrainTest, OresKeepToTheirRarityHeightsHostsAndBiomes) {
  // The noise has an offset of -230 and a scale of 0, so the band is flat, and its thickness of 2
  // gives the heights -230 and -229. The unknown "atlantis" does no harm beside known biomes.
  game.generation.define_ore({.ore_kind = OreKind::layered_band,
                              .ore_node = "land:rock",
                              .host_nodes = {"fixture:stone"},
                              .noise_spec = uniform_noise(-230, 0, 100, 1, 1),
                              .layer_thickness = 2,
                              .only_biomes = {"meadow", "sea", "atlantis"}});
  game.generation.define_ore({.ore_node = "land:ore",
                              .host_nodes = {"fixture:stone"},
                              .cluster_rarity = 500,
                              .cluster_ore_count = 5,
                              .cluster_span = 3,
                              .lowest_y = -249,
                              .highest_y = -210});
  // This ore replaces nothing but the rock of the band and must be defined after it, or it would
  // find no host. That confines it to the same two heights.
  game.generation.define_ore({.ore_kind = OreKind::blob_shaped,
                              .ore_node = "land:ice",
                              .host_nodes = {"land:rock"},
                              .cluster_rarity = 4000,
                              .cluster_span = 5});
  // With one cluster to 100 nodes this ore would be plentiful, so its absence shows that a list of
  // unknown biomes alone allows no place at all.
  game.generation.define_ore(
      {.ore_node = "land:wood", .host_nodes = {"fixture:stone"}, .cluster_rarity = 100, .only_biomes = {"atlantis"}});
  const ChunkView view(game, deep_down);

  const std::vector<NodePos> ores = view.find("land:ore");
  // The heights -249 to -210 are 40 layers of 80 by 80 nodes: 256000 / 500 = 512 clusters of 5, or
  // 2560 nodes if all is stone.
  constexpr std::size_t in_solid_stone = 80 * 80 * 40 / 500 * 5;
  // Caves and the band take some of the hosts, hence the room below but none above.
  EXPECT_THAT(ores.size(), AllOf(Ge(in_solid_stone * 3 / 4), Le(in_solid_stone)));
  // The band was placed first and has used up the stone at its two heights, so this later ore
  // cannot be there.
  for (const NodePos pos : ores) ASSERT_THAT(pos.y, AllOf(Ge(-249), Le(-210), ::testing::Not(AnyOf(-230, -229))));

  for (const char* node : {"land:rock", "land:ice"}) {
    std::set<int> heights;
    for (const NodePos pos : view.find(node)) heights.insert(pos.y);
    EXPECT_THAT(heights, ElementsAre(-230, -229)) << node;
  }
  EXPECT_TRUE(view.find("land:wood").empty());
}

TEST_F(TerrainTest, PlantsTakeTheirFractionOfTheGround) {
  game.generation.define_decoration({.placed_on_nodes = {"land:turf", "nowhere:moss"},
                                     .fill_fraction = 0.25,
                                     .only_biomes = {"meadow", "atlantis"},
                                     .deco_nodes = {"land:plant"},
                                     .deco_height = 2,
                                     .deco_height_max = 3,
                                     .deco_param2 = 4});
  const ChunkView view(game, shore);

  const std::vector<NodePos> turf = view.find("land:turf");
  // Counts the turf nodes by the height of the plant on them, with 0 for bare ground.
  std::map<int, int> columns_by_height;
  for (const NodePos ground : turf) {
    int height = 0;
    // The area is checked first, as a view may only be read inside its chunk.
    while (view.area().contains(ground.above(height + 1)) && view.name(ground.above(height + 1)) == "land:plant") {
      ++height;
    }
    ++columns_by_height[height];
  }
  // A quarter of the ground is planted and the two heights are equally likely, which makes an
  // eighth for each. The tolerance is a fifth of that.
  EXPECT_NEAR(columns_by_height[2], turf.size() / 8.0, turf.size() / 40.0);
  EXPECT_NEAR(columns_by_height[3], turf.size() / 8.0, turf.size() / 40.0);
  EXPECT_EQ(view.cell(view.find("land:plant").at(0)).param2, 4);
}

TEST_F(TerrainTest, OnlyDecorationsThatMayOverwriteGrowUnderWater) {
  // All sand of this coast is under water, so without leave to overwrite, the wood finds no free
  // node.
  DecorationDef weed{.placed_on_nodes = {"land:sand"}, .fill_fraction = 0.3, .deco_nodes = {"land:wood"}};
  game.generation.define_decoration(weed);
  weed.deco_nodes = {"land:plant"};
  weed.placement_flags.overwrite_existing = true;
  weed.highest_y = -2;
  // One lower than usual is the ground node itself, so the plant takes the place of the sand. That
  // is why water is expected above and no sand below: the sand is one node deep.
  weed.vertical_offset = -1;
  game.generation.define_decoration(weed);
  const ChunkView view(game, shore);

  EXPECT_TRUE(view.find("land:wood").empty());
  const std::vector<NodePos> plants = view.find("land:plant");
  ASSERT_FALSE(plants.empty());
  for (const NodePos pos : plants) {
    ASSERT_LE(pos.y, -2);
    ASSERT_EQ(view.name(pos.above()), "fixture:water_source");
    ASSERT_NE(view.name(pos.below()), "land:sand");
  }
}

TEST_F(TerrainTest, StructuresTurnAroundTheGroundNodeThatTheyStandOn) {
  DecorationDef sparse = gallows();
  // So few structures seldom touch, so a plant beside wood is mostly that stem's own arm and tells
  // its direction.
  sparse.fill_fraction = 0.02;
  game.generation.define_decoration(sparse);
  const ChunkView view(game, shore);

  std::set<NodePos> arm_directions;
  for (const NodePos wood : view.find("land:wood")) {
    // Whichever way a structure is turned, its stem must rise from the turf. Turning about the
    // middle of its box would leave the stem beside the chosen ground node.
    ASSERT_THAT(view.name(wood.below()), AnyOf("land:wood", "land:turf"));
    for (const NodePos side : horizontal_offsets) {
      // An arm can reach across the chunk border, where the view has no nodes to read.
      if (view.area().contains(wood + side) && view.name(wood + side) == "land:plant") arm_directions.insert(side);
    }
  }
  EXPECT_EQ(arm_directions.size(), 4U);
}

TEST_F(TerrainTest, RefusesEntriesThatCannotBePlaced) {
  // A rarity or a cell size of 0 would leave the number of clusters or cells undefined, so the
  // definition itself fails instead of a later chunk.
  EXPECT_FALSE(game.generation.define_ore({.ore_node = "land:ore", .cluster_rarity = 0}));
  EXPECT_FALSE(game.generation.define_decoration({.cell_size = 0, .deco_nodes = {"land:plant"}}));
  EXPECT_FALSE(game.generation.define_decoration(
      {.deco_kind = DecorationKind::whole_structure, .deco_schematic = folder.path() / "lost.tvs"}));
  // The missing schematic is reported by file name, so a mod's author can tell which entry was
  // refused.
  EXPECT_TRUE(world.logged("lost.tvs"));
}

}  // namespace
}  // namespace terravox
