/*
 * Lets liquids run in a test world for a set time and checks where they end up. Water comes from
 * the fixture mod; a second mod adds tar, which is slow, short in reach and does not regenerate,
 * and a reed that may refuse to be flooded. A test places sources and obstacles, runs the world
 * long enough for the flow to settle, or stops it midway on purpose, and then reads names and
 * param2.
 */
#include "platform/map/liquids/liquids.hpp"

#include <gtest/gtest.h>

#include "builtin/game/items/item_registry.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

constexpr std::string_view source = "fixture:water_source";
constexpr std::string_view flowing = "fixture:water_flowing";

NodeTypeDef tar(LiquidKind kind) {
  // The source and the flowing node share all of this and differ in kind alone, as each has to
  // name both forms.
  return {.is_floodable = true,
          .liquid_kind = kind,
          .liquid_flowing_form = "wet:tar_flowing",
          .liquid_source_form = "wet:tar",
          .liquid_slowness = 7,
          .liquid_spread = 2,
          .liquid_regenerates = false};
}

class LiquidsTest : public testing::Test {
 protected:
  void define_nodes(Game& game) {
    game.items.define_node("wet:tar", tar(LiquidKind::source_cell));
    game.items.define_node("wet:tar_flowing", tar(LiquidKind::flowing_cell));
    game.items.define_node("wet:reed", {.is_floodable = true, .handle_flood = [this](Game&, NodePos, Node node, Node) {
                                          ++flood_count;
                                          // True refuses the flood, so a reed put with param2 1
                                          // stays and one with 0 gives way.
                                          return node.param2 != 0;
                                        }});
  }

  void load_mods(ModLoader& mods) {
    load_fixture_mod(mods);
    mods.load("wet", [this](Game& game) { define_nodes(game); });
  }

  int count(std::string_view name) {
    const NodeMatcher matcher = world.game().items.make_matcher({std::string(name)});
    // Flows more than 15 nodes from the origin are not counted.
    return static_cast<int>(world.map().list_nodes_in_box(NodeArea::around({}, 15), matcher).size());
  }

  int param2_at(NodePos pos) { return world.map().read_node(pos).param2; }

  // Declared before the world, so that it is set up before the mods load and outlives the world
  // whose handlers write to it.
  int flood_count = 0;
  TestWorld world{{.mods = [this](ModLoader& mods) { load_mods(mods); }, .on_disk = true}};
};

TEST_F(LiquidsTest, SpreadsByItsRangeAndRecedesWithoutItsSource) {
  world.put({0, 0, 0}, source);
  world.run_for(3s);
  // On flat ground there are 4 * d nodes at distance d, and for d from 1 to 8 that adds up to 144.
  // The level falls from 7 beside the source to 0 at distance 8, which is where {-4, 0, 4} lies.
  EXPECT_EQ(count(flowing), 2 * 8 * 9);
  EXPECT_EQ(param2_at({1, 0, 0}), 7);
  EXPECT_EQ(param2_at({-4, 0, 4}), 0);

  world.put({0, 0, 0}, "air");
  world.run_for(4s);
  EXPECT_EQ(count(flowing), 0);
}

TEST_F(LiquidsTest, FallsStraightAndSpreadsAnewWhereItLands) {
  world.put({0, 5, 0}, "fixture:stone");
  world.put({0, 6, 0}, source);
  world.run_for(5s);

  EXPECT_EQ(param2_at({1, 3, 0}), 7 | liquid_falling_flag);
  // Beside the stone the liquid has air below it, so it falls at x = 1 and does not spread further
  // until it lands. From {1, 0, 0} it then reaches {8, 0, 0}, 7 nodes on.
  EXPECT_EQ(world.name_at({2, 6, 0}), "air");
  EXPECT_EQ(world.name_at({2, 1, 0}), "air");
  EXPECT_EQ(world.name_at({8, 0, 0}), flowing);

  world.put({1, 2, 0}, "fixture:stone");
  world.run_for(2s);
  EXPECT_EQ(world.name_at({2, 3, 0}), flowing);
}

TEST_F(LiquidsTest, OnlyARegeneratingLiquidOnFirmGroundMakesNewSources) {
  world.fill({{-1, -1, 0}, {1, -1, 0}}, source);
  world.fill({{-1, -1, 4}, {1, -1, 4}}, "wet:tar");
  world.fill({{-1, -1, 8}, {1, -1, 8}}, source);
  // All three rows lose their middle source between two others. This one also has no ground under
  // the gap, which alone must keep the water from forming a new source.
  world.put({0, -2, 8}, "air");
  for (const int z : {0, 4, 8}) world.put({0, -1, z}, "air");
  world.run_for(3s);

  EXPECT_EQ(world.name_at({0, -1, 0}), source);
  EXPECT_EQ(world.name_at({0, -1, 4}), "wet:tar_flowing");
  EXPECT_EQ(world.name_at({0, -1, 8}), flowing);
}

TEST_F(LiquidsTest, ASlowLiquidTakesItsTimeAndIsNotReplacedByAnother) {
  world.put({0, 0, 0}, "wet:tar");
  world.run_for(1500ms);
  EXPECT_EQ(count("wet:tar_flowing"), 0);
  world.run_for(5s);
  // A spread of 2 covers 4 + 8 = 12 nodes.
  EXPECT_EQ(count("wet:tar_flowing"), 12);

  world.put({3, 0, 0}, source);
  world.run_for(5s);
  EXPECT_EQ(count("wet:tar_flowing"), 12);
  // The water passes around the tar: this node is 6 steps from the new source and just outside the
  // reach of the tar.
  EXPECT_EQ(world.name_at({0, 0, 3}), flowing);
}

TEST_F(LiquidsTest, FloodsANodeWithItsMetadataAndTimerUnlessItsHandlerRefuses) {
  const NodePos yielding{1, 0, 0};
  const NodePos refusing{-1, 0, 0};
  world.put(yielding, "wet:reed");
  world.put(refusing, "wet:reed", 1);
  world.map().node_metadata_at(yielding).meta_put_text("owner", "ann");
  world.map().node_timer_at(yielding).timer_arm(100);
  world.put({0, 0, 0}, source);
  world.run_for(4s);

  EXPECT_EQ(world.name_at(yielding), flowing);
  EXPECT_EQ(world.meta(yielding, "owner"), "");
  EXPECT_FALSE(world.map().node_timer_at(yielding).timer_is_armed());
  EXPECT_EQ(world.name_at(refusing), "wet:reed");

  // With nothing changing nearby, the reed that refused must not be asked again.
  flood_count = 0;
  world.run_for(2s);
  EXPECT_EQ(flood_count, 0);
}

TEST_F(LiquidsTest, AFlowGoesOnAfterARestartAndIntoBlocksLoadedLater) {
  NodePos edge{15, 0, 0};
  while (world.map().read_node_if_loaded(edge + NodePos{1, 0, 0})) edge.x += block_edge;
  world.put(edge, source);
  world.run_for(3s);
  world.put({0, 0, 0}, source);
  // Too short for the flow to finish, so the restart comes while it is still spreading.
  world.run_for(500ms);

  world.restart();
  world.game().blocks.load_block(BlockPos::of(edge));
  world.game().blocks.load_block(BlockPos::of(edge + NodePos{1, 0, 0}));
  world.run_for(4s);

  EXPECT_EQ(world.name_at({-8, 0, 0}), flowing);
  // This node lies in the block past the old border, which the flow could enter only once that
  // block was loaded.
  EXPECT_EQ(world.name_at(edge + NodePos{8, 0, 0}), flowing);
}

}  // namespace
}  // namespace terravox
