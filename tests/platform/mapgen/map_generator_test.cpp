/*
 * Checks what the generator promises apart from the look of the terrain: fixed parameters, a firm
 * world edge, repeatable noise, sound prefetching and usable spawn positions. Some tests go
 * through the map, which generates on demand and runs the handlers. Others take chunks directly
 * through ChunkView. Definitions and aliases may change between two chunks, and several tests make
 * sure that the next chunk follows such a change.
 */
#include <set>

#include <gmock/gmock.h>

#include "builtin/game/handlers.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/mapgen/canvas_room.hpp"
#include "support/errors.hpp"
#include "tests/platform/mapgen/generated_world.hpp"

namespace terravox {
namespace {

using ::testing::Each;

TEST(MapGeneratorTest, FlatWorldIsStoneUnderSunlitAirUpToTheEdgeOfTheWorld) {
  TestWorld world({.mods = load_fixture_mod});
  EXPECT_EQ(world.name_at({0, -1, 0}), "fixture:stone");
  EXPECT_EQ(world.map().node_light_level({0, 0, 0}), sunlight_level);
  // The stone at y -1 reaches from -1.5 to -0.5, so the spawn position is its upper face.
  EXPECT_EQ(world.game().mapgen.find_spawn_position(), (Vec3{0, -0.5, 0}));

  // The last chunk sticks out over the edge of the world. The nodes beyond are "ignore", yet the
  // height map gives the ground level for all of its columns.
  const ChunkView edge(world.game(), {world_limit, 0, 0});
  EXPECT_EQ(edge.name({world_limit, -1, 0}), "fixture:stone");
  EXPECT_EQ(edge.name({world_limit + 1, -1, 0}), "ignore");
  EXPECT_THAT(edge.chunk().output.height_map, Each(-1));
}

TEST(MapGeneratorTest, KeepsTheParametersThatTheWorldWasCreatedWith) {
  TestWorld world({.settings = {{"chunksize", "3"}}, .on_disk = true, .seed = 7});
  // The new options differ in generator, chunk size and seed, and the world must stick to what it
  // was created with.
  world.restart([](WorldOptions& options) {
    options.settings = {{"mg_name", "v6"}, {"chunksize", "5"}};
    options.seed = 8;
  });

  const MapGenerator& mapgen = world.game().mapgen;
  EXPECT_EQ(mapgen.map_generator_setting("mg_name"), "flat");
  EXPECT_EQ(mapgen.map_generator_setting("seed"), "7");
  // A chunk of 3 blocks is 48 nodes wide and the one in the middle starts at -16. So x -16 falls
  // in -16 to 31, and z 32 opens the next chunk, up to 79.
  EXPECT_EQ(mapgen.chunk_containing({-16, 0, 32}), (NodeArea{{-16, -16, 32}, {31, 31, 79}}));
}

TEST(MapGeneratorTest, RefusesParametersThatDoNotExistAlsoForAnExistingWorld) {
  EXPECT_THROW(TestWorld({.settings = {{"mg_name", "moon"}}}), StorageError);
  EXPECT_THROW(TestWorld({.settings = {{"chunksize", "0"}}}), StorageError);

  // An existing world would not use these settings, as the test above shows, but wrong ones are
  // refused all the same.
  for (const NameMap<std::string>& settings : {NameMap<std::string>{{"mg_name", "moon"}}, {{"chunksize", "-3"}}}) {
    TestWorld world({.on_disk = true});
    EXPECT_THROW(world.restart([&](WorldOptions& options) { options.settings = settings; }), StorageError);
  }
}

TEST(MapGeneratorTest, NoiseRepeatsAndVariesBetweenWholePositionsWithASpreadOfOne) {
  const NoiseSpec spec = uniform_noise(0, 1, 1, -10115, 4, 0.5);
  const NoiseSource noise(spec, 1);

  // Five positions along each axis make 125, and none may share a value. Noise that is flat at
  // whole positions would leave just one value in the set.
  std::set<double> values;
  NodeArea::around({}, 2).for_each([&](NodePos pos) { values.insert(noise.noise_value_3d(pos.center())); });
  EXPECT_EQ(values.size(), 125U);
  EXPECT_EQ(noise.noise_value_3d({3, 4, 5}), NoiseSource(spec, 1).noise_value_3d({3, 4, 5}));
  EXPECT_NE(noise.noise_value_3d({3, 4, 5}), NoiseSource(spec, 2).noise_value_3d({3, 4, 5}));
}

TEST(MapGeneratorTest, TerrainEndsAtTheEdgeOfTheWorld) {
  TestWorld world(terrain_options({}, [](Game&) {}));
  const ChunkView corner(world.game(), {-world_limit, -world_limit, 0});
  EXPECT_NE(corner.name({-world_limit, -world_limit, 0}), "ignore");
  EXPECT_EQ(corner.name({-world_limit - 1, -world_limit, 0}), "ignore");
  EXPECT_EQ(corner.name({-world_limit, -world_limit - 1, 0}), "ignore");
}

TEST(MapGeneratorTest, APrefetchedChunkIsTheSameAndNeverOutlivesItsEntries) {
  TestWorld world(terrain_options({"ore"}, [](Game&) {}));
  Game& game = world.game();
  const NodePos deep{0, -200, 0};
  const std::vector<NodePos> caves = ChunkView(game, deep).find("air");
  // Without caves the comparison below would hold for two chunks of solid stone as well.
  ASSERT_FALSE(caves.empty());
  // Asks for the deep chunk ahead of time and then generates a different one, so that the
  // prefetched chunk is not the next to be taken.
  const auto prefetch_and_keep_busy = [&] {
    game.mapgen.prefetch(game.mapgen.chunk_containing(deep));
    game.mapgen.generate(game.mapgen.chunk_containing({}));
  };

  prefetch_and_keep_busy();
  EXPECT_EQ(ChunkView(game, deep).find("air"), caves);

  prefetch_and_keep_busy();
  // The ore is defined after the prefetch. Finding it shows that a chunk prepared with the old
  // entries is not handed out.
  game.generation.define_ore({.ore_node = "land:ore", .host_nodes = {"fixture:stone"}, .cluster_rarity = 1000});
  EXPECT_FALSE(ChunkView(game, deep).find("land:ore").empty());
}

TEST(MapGeneratorTest, TheCanvasOfAChunkPaintedOnTheStepsThreadLeavesOnceAStepPaintsNone) {
  TestWorld world(terrain_options({}, [](Game&) {}));
  MapGenerator& mapgen = world.game().mapgen;
  // Taking the room is the way to look at it, so it is put back at once; otherwise the check
  // itself would empty it.
  const auto canvas_is_kept = [] {
    CanvasCells room = take_canvas_room();
    const bool is_kept = room.capacity() > 0;
    keep_canvas_room(std::move(room));
    return is_kept;
  };

  mapgen.generate(mapgen.chunk_containing({0, -400, 0}));
  // The first call ends the step that painted, which keeps the room. The second ends a step
  // without painting, and that lets the room go.
  mapgen.finish_step();
  EXPECT_TRUE(canvas_is_kept());
  mapgen.finish_step();
  EXPECT_FALSE(canvas_is_kept());
}

TEST(MapGeneratorTest, NamesResolveAgainWhenTheItemsChange) {
  TestWorld world(terrain_options({"granite"}, [](Game&) {}));
  ASSERT_TRUE(ChunkView(world.game(), {0, -200, 0}).find("land:granite").empty());

  // The generator's stone is found through this alias. Had it held on to the old id, the new chunk
  // would still contain the fixture's stone.
  world.game().items.table().base_define_alias("mapgen_stone", "land:granite");
  EXPECT_TRUE(ChunkView(world.game(), {0, -200, 0}).find("fixture:stone").empty());
}

TEST(MapGeneratorTest, HandlersSeeTheirOwnChunkEvenWhenTheyCauseAnother) {
  TestWorld world;
  Game& game = world.game();
  std::vector<int> heights;
  game.handlers.add_map_generated_handler([&](const NodeArea& chunk) {
    // Loading a block of the chunk above generates that chunk and calls this handler again before
    // the outer call goes on. The condition is false for that chunk, which ends the nesting.
    if (chunk.contains({500, 0, 0})) game.blocks.load_block(BlockPos::of({500, 100, 0}));
    // The index is the last of the 80 by 80 columns. The outer call has to read its own -1 here,
    // not the -world_limit that the nested chunk left in between.
    heights.push_back(game.mapgen.map_generator_output()->height_map.at(80 * 80 - 1));
  });

  game.blocks.load_block(BlockPos::of({500, 0, 0}));
  EXPECT_THAT(heights, ::testing::UnorderedElementsAre(-1, -world_limit));
  EXPECT_EQ(game.mapgen.map_generator_output(), nullptr);
}

TEST(MapGeneratorTest, PlayersStartOnDryLandAndClearOfWhatWasBuiltThere) {
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    WorldOptions options = terrain_options({}, [](Game&) {});
    options.seed = seed;
    TestWorld world(options);

    const NodePos feet = nearest_node(world.game().mapgen.find_spawn_position());
    // The sea reaches up to y 1, so feet above that are out of the water.
    EXPECT_GT(feet.y, 1);
    EXPECT_EQ(world.name_at(feet.below()), "fixture:stone");
    EXPECT_EQ(world.name_at(feet), "air");

    // The glass is at head height over the first spot. The next search must avoid that spot, yet
    // end less than ten nodes away.
    world.put(feet.above(), "fixture:glass");
    const NodePos moved = nearest_node(world.game().mapgen.find_spawn_position());
    EXPECT_NE(moved, feet);
    EXPECT_LT(vector::distance(moved.center(), feet.center()), 10);
  }
}

}  // namespace
}  // namespace terravox
