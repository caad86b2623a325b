/*
 * Checks the light kept in param1 against a slow and simple model, and against a second world that
 * gets the same changes in another way. Random edits are put one by one, stored in bulk or
 * gathered in one step, and then the light bytes around the site are compared. The model,
 * expected_bank, works out a day bank and a night bank from the nodes alone, so damage left by
 * earlier rounds cannot hide. Further tests cover blocks that join, generated areas, damaged light
 * and the border of the loaded land. The random numbers have a fixed seed, which makes the scenes
 * repeatable.
 */
#include "platform/map/light/lighting.hpp"

#include <gtest/gtest.h>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/blocks/bulk_map_buffer.hpp"
#include "platform/map/map_block.hpp"
#include "support/geometry/position_text.hpp"
#include "support/random.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

constexpr double midnight = 0;

void load_mods(ModLoader& mods) {
  load_fixture_mod(mods);
  mods.load("glow", [](Game& game) {
    // The fraction is there on purpose: the oven must light as 8, as the first test reads it.
    game.items.define_node("glow:oven", {.light_emission = 8.5});
    game.items.define_node(
        "glow:torch",
        {.light_param_mode = LightParamMode::stores_light, .passes_sunlight = true, .light_emission = 14});
  });
}

// Air is listed three times and stone twice, so that they come up more often than the other nodes.
constexpr std::string_view palette[] = {
    "air",          "air",           "air",       "fixture:stone", "fixture:stone",
    "fixture:lamp", "fixture:glass", "glow:oven", "glow:torch",    "fixture:water_source"};

/// One bank of light worked out from nothing, level by level, under an open sky.
std::vector<int> expected_bank(const Map& map, const NodeArea& area, bool is_day) {
  const RegionIndexer indexer(area);
  std::vector<int> levels(area.volume());
  // Each node starts with its own emission. A node that emits but stores no light, such as the
  // oven, spreads it from here too.
  area.for_each([&](NodePos pos) { levels[indexer.index(pos)] = map.read_node(pos).traits().light_emission; });
  area.for_each([&](NodePos pos) {
    // Sunlight enters at the top layer of the area and keeps its 15 all the way down a column,
    // until the first node that does not let it pass. Anything above the area is taken to be open
    // sky.
    if (!is_day || pos.y != area.max.y) return;
    for (; area.contains(pos) && map.read_node(pos).traits().passes_sunlight; --pos.y) levels[indexer.index(pos)] = 15;
  });
  // Going from bright to dark means that a node has its final level before it is spread: what a
  // level 14 node raises to 13 is handled in the next pass. Level 1 is left out, as it would give
  // its neighbours 0.
  for (int level = 15; level > 1; --level) {
    area.for_each([&](NodePos pos) {
      if (levels[indexer.index(pos)] != level) return;
      for (const NodePos offset : face_offsets) {
        if (!area.contains(pos + offset)) continue;
        int& neighbor = levels[indexer.index(pos + offset)];
        if (neighbor < level - 1 && map.read_node(pos + offset).traits().stores_light) neighbor = level - 1;
      }
    });
  }
  return levels;
}

class LightingTest : public testing::Test {
 protected:
  /// Across the ground and the corner of eight blocks.
  static constexpr NodeArea site = NodeArea::around({}, 7);
  // Wider than the site by 8 nodes on each side, so that light and shade are also checked well
  // outside the edited nodes.
  static constexpr NodeArea surroundings = NodeArea::around({}, 15);

  NodePos random_position() {
    NodePos pos;
    // The x range of the site serves for all three axes, which holds as long as the site is a cube
    // around the origin.
    for (int* coordinate : {&pos.x, &pos.y, &pos.z}) *coordinate = random.random_int_between(site.min.x, site.max.x);
    return pos;
  }

  /// Rooms, roofs and shafts of dark nodes, and single nodes of any kind.
  void edit_at_random(int count, FunctionRef<void(NodePos, std::string_view)> put) {
    // The count is of edits, not of nodes: an edit that fills a box calls put once for each of its
    // cells. As put is passed in, the same scenes can go to a world, a buffer or a list.
    for (int edit = 0; edit < count; ++edit) {
      const NodePos pos = random_position();
      if (!random.one_in(6)) {
        put(pos, random.pick(palette));
        continue;
      }
      const std::string_view filling = random.one_in(2) ? "air" : "fixture:stone";
      NodeArea::between(pos, random_position()).for_each([&](NodePos cell) { put(cell, filling); });
    }
  }

  void edit_at_random(int count) {
    edit_at_random(count, [&](NodePos pos, std::string_view name) { world.put(pos, name); });
  }

  testing::AssertionResult is_lit_by_the_rules(FunctionRef<int(NodePos)> light_byte_at) {
    const std::vector<int> day = expected_bank(world.map(), surroundings, true);
    const std::vector<int> night = expected_bank(world.map(), surroundings, false);
    auto result = testing::AssertionSuccess();
    surroundings.for_each([&](NodePos pos) {
      const std::size_t index = RegionIndexer(surroundings).index(pos);
      // The day bank is in the low four bits and the night bank in the high four. Day 15 with
      // night 2 gives 15 | 2 << 4, which is 0x2f. A node that stores no light must hold 0, even if
      // it emits some.
      const int expected = world.map().read_node(pos).traits().stores_light ? day[index] | night[index] << 4 : 0;
      // Once a mismatch is found, the rest of the walk is skipped, so the message names the first
      // wrong node.
      if (!result || light_byte_at(pos) == expected) return;
      result = testing::AssertionFailure()
               << fmt::format("{} has {:02x}, not {:02x}", format_position(pos), light_byte_at(pos), expected);
    });
    return result;
  }

  testing::AssertionResult is_lit_by_the_rules() {
    return is_lit_by_the_rules([&](NodePos pos) { return world.map().read_node(pos).param1; });
  }

  Lighting& lighting() { return world.game().platform.lighting; }

  TestWorld world{{.mods = load_mods}};
  SeededRandom random{7};
};

TEST_F(LightingTest, ReadsSkyLampsAndTimeOfDay) {
  world.put({-9, 0, 0}, "fixture:water_source");
  world.put({9, 0, 0}, "glow:oven");
  const Map& map = world.map();

  EXPECT_EQ(map.node_light_level({0, 0, 0}), 15);
  EXPECT_EQ(map.node_light_level({0, -1, 0}), 0);
  // The water is not lit as open sky but by the air beside it, one level below 15.
  EXPECT_EQ(map.node_light_level({-9, 0, 0}), 14);
  EXPECT_EQ(map.node_light_level({9, 0, 0}), 8);
  // Some of the day bank counts even at midnight. The oven is 9 nodes away and its 8 does not
  // reach here, yet the level is 2. Above the oven, where the night bank has 8 - 1 = 7, the level
  // is 8 for the same reason.
  EXPECT_EQ(map.node_light_level({0, 0, 0}, midnight), 2);
  EXPECT_EQ(map.node_light_level({9, 1, 0}, midnight), 8);
  // Both times are 5.25 hours from midnight, one after it and one before it, so dawn and dusk must
  // give the same level.
  EXPECT_EQ(map.node_light_level({0, 0, 0}, 5.25 / 24), 8);
  EXPECT_EQ(map.node_light_level({0, 0, 0}, 18.75 / 24), 8);
}

TEST_F(LightingTest, FollowsRandomEdits) {
  for (int round = 0; round < 12; ++round) {
    edit_at_random(25);
    ASSERT_TRUE(is_lit_by_the_rules()) << "in round " << round;
  }
}

TEST_F(LightingTest, FollowsManyEditsStoredAtOnce) {
  for (int round = 0; round < 6; ++round) {
    BulkMapBuffer buffer = open_bulk_map_buffer(world.game().platform, site);
    std::vector<ContentId> ids = buffer.mapbuf_content_ids();
    edit_at_random(40, [&](NodePos pos, std::string_view name) {
      // A later edit of the same node replaces the earlier id in the list, so the world meets just
      // the outcome of the round, in a single store.
      ids[RegionIndexer(buffer.mapbuf_bounds()).index(pos)] = world.game().items.table().content_id_of(name);
    });
    buffer.mapbuf_set_content_ids(ids);
    buffer.mapbuf_store();
    buffer.mapbuf_refresh();
    ASSERT_TRUE(is_lit_by_the_rules()) << "in round " << round;
  }
}

TEST_F(LightingTest, ChangesInOneStepGiveTheLightOfChangesOneByOne) {
  TestWorld one_by_one{{.mods = load_mods}};
  for (int round = 0; round < 6; ++round) {
    std::vector<std::pair<NodePos, std::string_view>> edits;
    // Water would flow on in the stepped world only.
    edit_at_random(30, [&](NodePos pos, std::string_view name) {
      if (name != "fixture:water_source") edits.emplace_back(pos, name);
    });
    const NodePos probe = random_position();

    // A read halfway through settles what came before it, as if each change had been relit at once.
    std::optional<int> probed_in_step;
    // The callback runs within the next step, so all of its puts belong to that one step. The
    // other world gets the same puts outside of any callback.
    world.game().scheduler.run_after(0, [&] {
      for (std::size_t index = 0; index < edits.size(); ++index) {
        // The read comes before the put with the same index: of 40 edits, 20 are in place. The
        // loop for the other world must read at the same point.
        if (index == edits.size() / 2) probed_in_step = world.map().node_light_level(probe, midnight);
        world.put(edits[index].first, edits[index].second);
      }
    });
    world.step();
    std::optional<int> probed_one_by_one;
    for (std::size_t index = 0; index < edits.size(); ++index) {
      if (index == edits.size() / 2) probed_one_by_one = one_by_one.map().node_light_level(probe, midnight);
      one_by_one.put(edits[index].first, edits[index].second);
    }

    ASSERT_EQ(probed_in_step, probed_one_by_one) << "in round " << round;
    surroundings.for_each([&](NodePos pos) {
      // The second world is kept for all rounds, so both worlds pile up the same edits and may be
      // compared byte by byte.
      ASSERT_EQ(world.map().read_node(pos).param1, one_by_one.map().read_node(pos).param1)
          << format_position(pos) << " in round " << round;
    });
    ASSERT_TRUE(is_lit_by_the_rules()) << "in round " << round;
  }
}

TEST_F(LightingTest, ChangesFarApartInOneStepGiveTheLightOfChangesOneByOne) {
  // The same edits at each site, taken in turn, from sites whose light meets to sites far apart.
  constexpr NodePos sites[] = {{0, 0, 0}, {24, 0, 0}, {100, 0, 0}, {-70, 0, 40}, {0, 0, 66}};
  TestWorld one_by_one{{.mods = load_mods}};
  for (int round = 0; round < 4; ++round) {
    std::vector<std::pair<NodePos, std::string_view>> edits;
    // An edit is repeated at all the sites before the next one follows, so the changes of the step
    // jump between places instead of coming site by site.
    edit_at_random(30, [&](NodePos pos, std::string_view name) {
      if (name == "fixture:water_source") return;
      for (const NodePos site_origin : sites) edits.emplace_back(pos + site_origin, name);
    });

    world.game().scheduler.run_after(0, [&] {
      for (const auto& [pos, name] : edits) world.put(pos, name);
    });
    world.step();
    for (const auto& [pos, name] : edits) one_by_one.put(pos, name);

    for (const NodePos site_origin : sites) {
      NodeArea{surroundings.min + site_origin, surroundings.max + site_origin}.for_each([&](NodePos pos) {
        ASSERT_EQ(world.map().read_node(pos).param1, one_by_one.map().read_node(pos).param1)
            << format_position(pos) << " in round " << round;
      });
    }
  }
}

TEST_F(LightingTest, LightsAGeneratedAreaByTheSameRules) {
  edit_at_random(100);
  std::vector<NodeCell> cells;
  // The light starts as 0x55, so that a byte the lighting fails to write shows up, also in dark
  // nodes that must end as 0. The cells are in the order of for_each, which has to match
  // RegionIndexer for the lookup below.
  surroundings.for_each([&](NodePos pos) { cells.push_back({world.map().read_node(pos).type->content_id, 0x55}); });
  // One flag for each column of the area, all set, to agree with the open sky that expected_bank
  // assumes.
  const std::vector<std::uint8_t> open_sky(surroundings.extent().x * surroundings.extent().z, 1);

  light_generated_area(surroundings, cells, world.game().items.table().node_traits(), open_sky);

  EXPECT_TRUE(is_lit_by_the_rules([&](NodePos pos) { return cells[RegionIndexer(surroundings).index(pos)].param1; }));
}

TEST_F(LightingTest, JoiningMendsBothSidesOfABlockThatWasLitAmongOtherNeighbours) {
  for (int round = 0; round < 8; ++round) {
    // The rounds alternate between the block above the ground and the one below it.
    MapBlock& block = *world.map().find_block({0, -(round % 2), 0});
    edit_at_random(25);
    const BlockCells earlier = block.cells;
    edit_at_random(25);

    // This brings back both the nodes and the light from before the last 25 edits, without any
    // relighting. The block may now carry light from neighbours that have changed, and they may
    // carry light that came from it, so the join has to remove light as well as add it.
    block.cells = earlier;
    lighting().join_blocks(block.pos.area());
    ASSERT_TRUE(is_lit_by_the_rules()) << "in round " << round;
  }
}

TEST_F(LightingTest, SunlightStaysUnderAnUnloadedBlockUntilItTurnsOutToBeARoof) {
  const Map& map = world.map();
  NodePos top{0, 15, 0};
  while (map.read_node_if_loaded(top.above())) top.y += block_edge;
  // Placing and removing the torch changes the highest loaded node twice, right below a block that
  // is not loaded. The sunlight of the column has to survive that.
  world.put(top, "glow:torch");
  world.put(top, "air");
  EXPECT_EQ(map.node_light_level({0, 0, 0}), 15);

  MapBlock& roof = *world.game().blocks.load_block(BlockPos::of(top.above()));
  // The cells are replaced directly, so no light is updated until join_blocks is called.
  roof.cells = BlockCells(NodeCell{world.game().items.table().content_id_of("fixture:stone")});
  lighting().join_blocks(roof.pos.area());
  // With the block roofed over, light comes in from the side: the nearest open column is at x =
  // -1, 8 steps away, and 15 - 8 = 7.
  EXPECT_EQ(map.node_light_level({7, 0, 7}), 7);
}

TEST_F(LightingTest, RecomputingMendsDamagedLight) {
  edit_at_random(100);
  for (int count = 0; count < 200; ++count) {
    const NodePos pos = random_position();
    // Half of the damage is too dark and half too bright, as 0xEF claims day 15 and night 14.
    // Mending must therefore lower light as well as raise it.
    world.map().find_block(BlockPos::of(pos))->cells.set_light(cell_index(pos), count % 2 == 0 ? 0 : 0xEF);
  }

  EXPECT_TRUE(lighting().recompute_area_light(site));
  EXPECT_TRUE(is_lit_by_the_rules());
  EXPECT_FALSE(lighting().recompute_area_light(NodeArea::around({40000, 0, 0}, 1)));
  EXPECT_FALSE(lighting().recompute_area_light(world_area));
}

/// Folds the light bytes of the area, and which of its blocks are marked as changed, into one number. The marks are
/// taken, as a checkpoint takes them.
std::uint64_t light_digest(Map& map, const NodeArea& area) {
  constexpr std::uint64_t prime = 1099511628211U;
  std::uint64_t digest = 14695981039346656037U;
  // Each value is mixed into all that came before, so the order of the walk is part of the result.
  const auto fold = [&](std::int64_t value) { digest = (digest ^ static_cast<std::uint64_t>(value)) * prime; };
  area.for_each([&](NodePos pos) { fold(map.read_node(pos).param1); });
  for_each_block(area, [&](BlockPos pos) {
    MapBlock* block = map.find_block(pos);
    // A block that is not loaded counts the same as one without changes.
    fold(block && block->changes.has_nodes());
    if (block) block->changes.clear_nodes();
  });
  return digest;
}

TEST_F(LightingTest, KeepsTheLightOfSourcesSwitchedInBatchesUnderTheSkyAndAtTheEdgeOfTheLoadedLand) {
  // The highest loaded layer, and the land's side along +x, where light may come from blocks that are not loaded.
  Map& map = world.map();
  NodePos top{0, 15, 0};
  while (map.read_node_if_loaded(top.above())) top.y += block_edge;
  NodePos side{15, 0, 0};
  while (map.read_node_if_loaded(side + NodePos{1, 0, 0})) side.x += block_edge;
  // Edits reach 7 nodes from a corner, so with these offsets of 6 they go up to one node past the
  // loaded land, above top and beside side.
  const NodePos corners[] = {{0, 0, 0}, top - NodePos{0, 6, 0}, side - NodePos{6, 0, 0}};

  std::uint64_t digest = 0;
  for (int round = 0; round < 8; ++round) {
    std::vector<std::pair<NodePos, std::string_view>> edits;
    for (const NodePos corner : corners) {
      edit_at_random(12, [&](NodePos pos, std::string_view name) { edits.emplace_back(pos + corner, name); });
    }
    // Sources switched together in one step, as a circuit does, and then a few on their own.
    world.game().scheduler.run_after(0, [&] {
      for (const auto& [pos, name] : edits) world.put(pos, name);
    });
    world.step();
    for (const NodePos corner : corners) world.put(corner + random_position(), random.pick(palette));

    // The round is added before the xor. Without it, two equal digests from different rounds would
    // cancel each other out and leave no trace.
    for (const NodePos corner : corners) digest ^= light_digest(map, NodeArea::around(corner, 15)) + round;
  }
  // What these scenes have always given. Any change in how light is walked must leave every node as it was.
  EXPECT_EQ(digest, 6880305747853666346U);
}

}  // namespace
}  // namespace terravox
