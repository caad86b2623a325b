/*
 * Drives the node map of a test world and compares what it reads, finds and marks with answers
 * worked out by hand. Each test gets a fresh world with the fixture mod, and game and map are
 * references into it. Handlers made by tracing append to calls, so a test can check which of them
 * ran, in what order and what the cell held at that moment. The searches are compared with plain
 * geometry across block borders, some of them both while light waits and after it has settled.
 */
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/light/lighting.hpp"
#include "support/geometry/position_text.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MapTest : public testing::Test {
 protected:
  static constexpr NodePos here{1, 0, 1};

  NodeMatcher matcher(std::string term) { return game.items.make_matcher({std::move(term)}); }

  /// Notes each handler that runs, with the node and the "note" that it finds.
  NodeTypeDef tracing(const std::string& name) {
    // The handlers below copy this closure, and with it the name, so they stay valid after tracing
    // returns. The text is put together before push_back runs, so whatever another handler notes
    // during the metadata read stands ahead of this line.
    const auto trace = [this, name](std::string event, NodePos pos) {
      calls.push_back(event + " " + name + " sees " + world.name_at(pos) + world.meta(pos, "note"));
    };
    return {.handle_construct = [=](Game&, NodePos pos) { trace("construct", pos); },
            .handle_destruct = [=](Game&, NodePos pos) { trace("destruct", pos); },
            .handle_after_destruct = [=](Game&, NodePos pos, Node) { trace("after", pos); }};
  }

  // Must stay the first member, since game and map are initialised from it.
  TestWorld world{{.mods = load_fixture_mod}};
  Game& game = world.game();
  Map& map = world.map();
  std::vector<std::string> calls;
};

TEST_F(MapTest, WritingRunsTheHandlersInOrderAndExchangingRunsNone) {
  game.items.define_node(":t:a", tracing("a"));
  game.items.define_node(":t:b", tracing("b"));
  game.handlers.add_metadata_wanted_handler([&](NodePos) { calls.push_back("wanted"); });

  map.exchange_node(here, "t:b");
  map.node_metadata_at(here).meta_put_text("note", "!");
  map.node_timer_at(here).timer_arm(5);
  // Exchanging swaps only the node: the note and the armed timer set under t:b must still be there
  // under t:a, which the destruct line below proves by seeing "t:a!".
  map.exchange_node(here, "t:a", 3);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(map.read_node(here).param2, 3);
  EXPECT_TRUE(map.node_timer_at(here).timer_is_armed());

  // A write runs destruct while the old node and its note are in place, then after-destruct with
  // the new node already there and the note gone, and construct last. The timer goes with the old
  // node.
  map.write_node(here, "t:b");
  EXPECT_THAT(calls, ElementsAre("wanted", "destruct a sees t:a!", "after a sees t:b", "construct b sees t:b"));
  EXPECT_FALSE(map.node_timer_at(here).timer_is_armed());
}

TEST_F(MapTest, HandlersMayRewriteTheirOwnCell) {
  NodeTypeDef vanishing = tracing("vanishing");
  // Clears the cell from within its own destruct handler. This must neither recurse nor run
  // after-destruct twice: calls later holds one "after vanishing" line, and it sees the node of
  // the outer write.
  vanishing.handle_destruct = [](Game& game, NodePos pos) { game.map.clear_node(pos); };
  game.items.define_node(":t:vanishing", vanishing);
  game.items.define_node(
      ":t:seed", {.handle_construct = [](Game& game, NodePos pos) { game.map.write_node(pos, "t:vanishing"); }});
  game.items.define_node(":t:stubborn", {.handle_after_destruct = [](Game& game, NodePos pos, Node) {
                           game.map.write_node(pos, "fixture:dirt");
                         }});

  map.write_node(here, "t:seed");
  map.write_node(here, "t:stubborn");
  EXPECT_THAT(calls, ElementsAre("construct vanishing sees t:vanishing", "after vanishing sees t:stubborn"));

  // The stubborn node's after-destruct handler puts dirt over the chest that was just written. The
  // construct handler of the chest must then be skipped, or its form would end up on the dirt.
  map.write_node(here, "fixture:chest");
  EXPECT_EQ(world.name_at(here), "fixture:dirt");
  EXPECT_EQ(world.meta(here, node_form), "") << "the chest was gone before it could be constructed";
}

TEST_F(MapTest, UnloadedCellsAndThoseBeyondTheEdgeReadIgnoreAndRefuseWrites) {
  const NodePos edge{world_limit, 0, 0};
  const NodePos beyond{world_limit + 1, 0, 0};
  EXPECT_TRUE(map.read_node(edge).is_ignore());
  EXPECT_FALSE(map.read_node_if_loaded(edge));
  EXPECT_FALSE(map.write_node(edge, "fixture:dirt"));
  map.node_metadata_at(edge).meta_put_text("note", "lost");

  // Loading comes only after the refused writes, to show that neither the dirt nor the note was
  // kept for later.
  game.blocks.load_block(BlockPos::of(edge));
  EXPECT_TRUE(map.read_node(edge).is_air());
  EXPECT_EQ(world.meta(edge, "note"), "");
  // Within the limit an unloaded cell gives no value at all, while a cell beyond it gives a value,
  // which is ignore.
  EXPECT_TRUE(map.read_node_if_loaded(beyond).value().is_ignore());
  EXPECT_FALSE(map.exchange_node(beyond, "fixture:dirt"));
  EXPECT_FALSE(map.write_node(edge, "ignore"));
  EXPECT_EQ(game.blocks.load_block(BlockPos::of(edge).offset_by({1, 0, 0})), nullptr);
}

TEST_F(MapTest, ThreadsLookingBlocksUpSideBySideFindWhatTheMapFinds) {
  // Coordinates from -40 to 40 touch blocks -3 to 2 on each axis, 6 * 6 * 6 = 216 positions.
  const NodeArea area = NodeArea::around({}, 40);
  std::vector<BlockPos> positions;
  for_each_block(area, [&](BlockPos pos) { positions.push_back(pos); });
  std::vector<MapBlock*> expected;
  for (const BlockPos pos : positions) expected.push_back(map.find_block(pos));
  // With nothing but null pointers the comparison below would prove nothing, so at least one block
  // has to be loaded.
  ASSERT_NE(std::ranges::count(expected, nullptr), std::ssize(expected));

  // Sized before the threads start, since each thread keeps a reference to its own list and a
  // growing vector would move them.
  std::vector<std::vector<MapBlock*>> found(4);
  {
    // The inner scope ends by joining the threads, so the lists are complete before they are
    // compared.
    std::vector<std::jthread> threads;
    for (auto& list : found) {
      threads.emplace_back([&] {
        for (const BlockPos pos : positions) list.push_back(map.find_block_on_any_thread(pos));
      });
    }
  }
  for (const auto& list : found) EXPECT_EQ(list, expected);
}

TEST_F(MapTest, ExportedMetadataHoldsTheListsAndWhatTheHookAdds) {
  world.put(here, "fixture:chest");
  const NodeMetadata metadata = map.node_metadata_at(here);
  metadata.meta_node_inventory().inv_set_slot("main", 2, world.pile("fixture:dirt 7"));
  // The hook writes to the metadata at here, whatever position it is called for. The "cached"
  // field found one node higher can therefore only have come with the exported data.
  game.handlers.add_metadata_wanted_handler([=](NodePos) { metadata.meta_put_number("cached", 1.25); });

  const ExportedMetadata exported = metadata.meta_export();
  map.clear_node(here);
  EXPECT_EQ(world.slot(here, "main", 2), "");

  map.node_metadata_at(here.above()).meta_import(exported);
  EXPECT_EQ(world.slot(here.above(), "main", 2), "fixture:dirt 7");
  EXPECT_EQ(world.meta(here.above(), "cached"), "1.25");
}

TEST_F(MapTest, OnlyAWriteThatChangesAFieldMarksTheBlockForStorage) {
  const NodeMetadata metadata = map.node_metadata_at(here);
  // A reference into the block, so the block has to stay loaded for the whole test.
  BlockChanges& changes = map.find_block(BlockPos::of(here))->changes;
  // Clears the mark first, so that the result speaks of this one write. The fields themselves
  // carry over from call to call, which makes the order of the checks below matter.
  const auto marks = [&](auto write) {
    changes.clear_contents();
    write();
    return changes.has_contents();
  };

  // Emptying a field that does not exist must not even create the data of the node.
  EXPECT_FALSE(marks([&] { metadata.meta_put_text("note", ""); }));
  EXPECT_EQ(map.find_data(here), nullptr);
  EXPECT_TRUE(marks([&] { metadata.meta_put_number("time", 1.5); }));
  EXPECT_FALSE(marks([&] { metadata.meta_put_number("time", 1.5); }));
  // Numbers and texts are compared in one form: 1.5 and "1.5" are the same value, so nothing
  // changes.
  EXPECT_FALSE(marks([&] { metadata.meta_put_text("time", "1.5"); }));
  EXPECT_TRUE(marks([&] { metadata.meta_put_number("time", 2); }));
  EXPECT_EQ(metadata.meta_read_number("time"), 2);
  EXPECT_TRUE(marks([&] { metadata.meta_put_text("time", ""); }));
  EXPECT_FALSE(metadata.meta_has("time"));
}

TEST_F(MapTest, TheNearbySearchTakesTheNearestOfACubeWithoutItsCentre) {
  const NodePos center{0, 10, 0};
  const NodeMatcher soft = matcher("group:crumbly");
  world.put(center, "fixture:dirt");
  // Three nodes off on each axis, so inside the cube of radius 3, though about 5.2 away in a
  // straight line.
  world.put({-3, 7, -3}, "fixture:glass");
  EXPECT_EQ(map.find_nearby_node(center, 2, soft), std::nullopt);
  EXPECT_EQ(map.find_nearby_node(center, 3, soft), (NodePos{-3, 7, -3}));

  // Four nodes off on one axis beats the glass at 5.2, although the glass lies in a smaller cube.
  // The nearest is chosen by straight distance, not by the size of the cube.
  world.put({4, 10, 0}, "fixture:dirt");
  EXPECT_EQ(map.find_nearby_node(center, 20, soft), (NodePos{4, 10, 0}));
  // The loaded blocks end at x = 47, and cells that are not loaded match "ignore".
  EXPECT_EQ(map.find_nearby_node({47, 5, 5}, 1, matcher("ignore")), (NodePos{48, 5, 5}));
}

TEST_F(MapTest, TheNeighbourTestSeesAllTwentySixAcrossBlockBordersButNotTheCentre) {
  const NodeMatcher glass = matcher("fixture:glass");
  const NodeMatcher ignore = matcher("ignore");
  // The key must be made from the same terms as the matcher that is passed with it.
  const int glass_key = map.matching_cells_key({"fixture:glass"});
  const int ignore_key = map.matching_cells_key({"ignore"});
  // Asks twice, before and after the light settles, since the answer must not depend on pending
  // light work.
  const auto both_ways = [&](NodePos center) {
    const bool while_light_waits = map.has_matching_neighbor(center, glass, glass_key);
    game.platform.lighting.settle();
    EXPECT_EQ(map.has_matching_neighbor(center, glass, glass_key), while_light_waits);
    return while_light_waits;
  };
  // Inside a block, on the corner of one, and where three blocks meet.
  for (const NodePos center : {NodePos{5, 5, 5}, NodePos{15, 15, 15}, NodePos{16, 0, -1}}) {
    world.put(center, "fixture:glass");
    EXPECT_FALSE(both_ways(center)) << format_position(center);
    // Tries 124 cells, of which the 26 that touch the centre must be found. The centre is glass
    // throughout, so counting it would make each answer true.
    NodeArea::around(center, 2).for_each([&](NodePos near) {
      if (near == center) return;
      world.put(near, "fixture:glass");
      EXPECT_EQ(both_ways(center), NodeArea::around(center, 1).contains(near))
          << format_position(center) << " " << format_position(near);
      world.put(near, "air");
    });
    world.put(center, "air");
  }
  EXPECT_TRUE(map.has_matching_neighbor({47, 5, 5}, ignore, ignore_key));
  EXPECT_FALSE(map.has_matching_neighbor({46, 5, 5}, ignore, ignore_key));
}

TEST_F(MapTest, TheCubeTestFindsWhatTheNearbySearchFindsAcrossBlockBorders) {
  const KeptMatcher glass = map.kept_matcher({"fixture:glass"});
  // Eight blocks meet within two nodes of it.
  const NodePos center{15, 15, 15};
  world.put(center, "fixture:glass");
  for (const int radius : {2, 3}) {
    // Goes one node past the radius, so that the shell just outside the cube is shown to be left
    // out.
    NodeArea::around(center, radius + 1).for_each([&](NodePos near) {
      if (near == center) return;
      world.put(near, "fixture:glass");
      const bool is_found = map.find_nearby_node(center, radius, glass.matcher).has_value();
      EXPECT_EQ(is_found, NodeArea::around(center, radius).contains(near)) << format_position(near);
      EXPECT_EQ(map.has_match_within(center, radius, glass), is_found) << "while light waits " << format_position(near);
      game.platform.lighting.settle();
      EXPECT_EQ(map.has_match_within(center, radius, glass), is_found) << format_position(near);
      world.put(near, "air");
    });
  }
  const KeptMatcher ignore = map.kept_matcher({"ignore"});
  // 45 + 3 reaches the unloaded x = 48, while 44 + 3 stops at the last loaded cell.
  EXPECT_TRUE(map.has_match_within({45, 5, 5}, 3, ignore));
  EXPECT_FALSE(map.has_match_within({44, 5, 5}, 3, ignore));
  // Equal terms must give the same key again, and different terms another one.
  EXPECT_EQ(map.matching_cells_key({"ignore"}), ignore.key);
  EXPECT_NE(glass.key, ignore.key);
}

TEST_F(MapTest, BoxListsKeepTheirOrderAcrossBlocks) {
  for (const NodePos pos : {NodePos{0, 0, 0}, {-1, 0, 1}, {-1, 1, 1}, {2, 0, 0}}) world.put(pos, "fixture:dirt");

  const NodeArea box = NodeArea::around({}, 1);
  EXPECT_THAT(map.list_nodes_in_box(box, matcher("fixture:dirt")),
              ElementsAre(NodePos{0, 0, 0}, NodePos{-1, 0, 1}, NodePos{-1, 1, 1}));
  // The dirt at {-1, 0, 1} is covered by the dirt above it. The cell over {-1, 1, 1} lies outside
  // the box and still decides that this one is exposed.
  EXPECT_THAT(map.list_exposed_nodes_in_box(box, matcher("fixture:dirt")),
              ElementsAre(NodePos{0, 0, 0}, NodePos{-1, 1, 1}));
}

TEST_F(MapTest, ACensusCountsEachNameOfTheBox) {
  for (const NodePos pos : {NodePos{0, 0, 0}, {-1, 0, 1}, {5, 0, 0}}) world.put(pos, "fixture:dirt");
  world.put({1, 1, 1}, "fixture:glass");

  const NodeCensus census = map.count_nodes_in_box(NodeArea::around({}, 1), matcher("group:crumbly"));
  EXPECT_THAT(census.positions, ElementsAre(NodePos{0, 0, 0}, NodePos{-1, 0, 1}, NodePos{1, 1, 1}));
  EXPECT_EQ(census.count_of("fixture:dirt"), 2);
  EXPECT_EQ(census.count_of("fixture:glass"), 1);
  // A name without a match in the box counts as 0.
  EXPECT_EQ(census.count_of("fixture:stone"), 0);
}

TEST_F(MapTest, FillLevelsRiseToTheirMaximum) {
  game.items.define_node(":t:snow", {.default_fill_level = 8});
  struct Case {
    std::string_view name;
    int param2, raise, rest, level;
  };
  // Raising returns what did not fit. Snow at 0 starts from its default 8 and reaches 16; at 120
  // it takes 7 of 10 and stops at 127. Dirt has no level, so all 4 come back. Flowing water at 13
  // holds 5 in its low three bits, takes 2 of 3 and stops at 7. A source stays at 8.
  for (const Case& test : {Case{"t:snow", 0, 8, 0, 16},
                           {"t:snow", 120, 10, 3, 127},
                           {"fixture:dirt", 5, 4, 4, 0},
                           {"fixture:water_flowing", 8 + 5, 3, 1, 7},
                           {"fixture:water_source", 0, 2, 2, 8}}) {
    world.put(here, test.name, test.param2);
    EXPECT_EQ(map.raise_node_fill_level(here, test.raise), test.rest) << test.name;
    EXPECT_EQ(map.node_fill_level(here), test.level) << test.name;
  }
}

}  // namespace
}  // namespace terravox
