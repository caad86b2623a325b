/*
 * Lets nodes fall in a test world and checks where they land, what they replace and what becomes
 * of attached nodes. A fall turns the node into an entity that carries its data, and landing turns
 * it back into a node, or into items where it can't be placed. Most tests put a node in the air,
 * have its surroundings settled and run the world for two seconds, long enough for these heights.
 * Others spawn the entity from saved text.
 */
#include "builtin/game/entities/falling.hpp"

#include "builtin/game/entities/falling_node.hpp"
#include "builtin/game/handlers.hpp"
#include "tests/builtin/item_play.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void define_content(Game& game) {
  const auto in_groups = [](GroupRatings groups) { return ItemTypeDef{.group_ratings = std::move(groups)}; };
  // Its yield differs from the node, which shows whether a fall ended in the yield or in the node
  // itself.
  game.items.define_node("test:sand", {.item = in_groups({{"falling_node", 1}}), .dig_yield = "test:grit"});
  game.items.define_node("test:cork", {.item = in_groups({{"falling_node", 1}, {"float", 1}})});
  game.items.define_node(
      "test:snow",
      {.item = in_groups({{"falling_node", 1}}), .param2_mode = Param2Mode::fill_level, .default_fill_level = 7});
  game.items.define_node(
      "test:torch",
      {.item = in_groups({{"attached_node", 1}}), .param2_mode = Param2Mode::wall_facing, .is_solid = false});
  game.items.define_node("test:painting", {.item = in_groups({{"attached_node2", 1}}), .is_solid = false});
  game.items.define_node("test:grass", {.is_solid = false, .is_replaceable = true});
  game.items.define_node("test:crust", {.is_replaceable = true});
}

class FallingTest : public testing::Test, protected ItemPlay {
 protected:
  // Items are not collected, so that every drop stays on the ground to be counted.
  FallingTest() : ItemPlay(define_content, {.settings = {{"item_collection", "false"}}, .on_disk = true}) {}

  void let_fall(std::string_view name, NodePos pos, int param2 = 0) {
    world.put(pos, name, param2);
    settle_nodes_around(game(), pos);
    world.run_for(2s);
  }
};

TEST_F(FallingTest, ACaveInBuriesTheFloorTorchAndDropsTheWallTorch) {
  ann.place("test:torch", {2, 0, 0});
  // This dirt holds both the three sand above it and the wall torch beside it, so digging it sets
  // off everything at once.
  world.put({2, 2, 0}, "fixture:dirt");
  ann.place("test:torch", {1, 2, 0}, {1, 0, 0});
  world.fill({{2, 3, 0}, {2, 5, 0}}, "test:sand");

  ASSERT_TRUE(ann.dig({2, 2, 0}));
  EXPECT_EQ(world.entities(falling_node_type).size(), 3U);
  // The wall torch drops at once, while the floor torch stays until the sand comes down on it.
  EXPECT_THAT(world.dropped_items(), ElementsAre("fixture:dirt", "test:torch"));

  ASSERT_TRUE(world.run_until([&] { return world.entities(falling_node_type).empty(); }, 2s));
  // Three sand fill y 0 to 2, so the first has taken the place of the floor torch.
  for (const int y : {0, 1, 2}) EXPECT_EQ(world.name_at({2, y, 0}), "test:sand");
  EXPECT_EQ(world.name_at({2, 3, 0}), "air");
  EXPECT_THAT(world.dropped_items(), ElementsAre("fixture:dirt", "test:torch", "test:torch"));
}

TEST_F(FallingTest, WhatItMeetsDecidesWhereItLands) {
  struct Case {
    std::string_view falling;
    std::string_view met;
    // The y at which it ends: 0 if it takes the place of the node it meets, 1 if it rests on top.
    int landing_height;
    // Grass, which isn't solid, is dug on landing and so reaches the handlers, while the solid
    // crust and the water are replaced without a call.
    int dig_handler_calls;
  };
  const Case cases[] = {
      {"test:sand", "test:grass", 0, 1},
      {"test:sand", "test:crust", 0, 0},
      {"test:sand", "gone:node", 1, 0},
      {"test:sand", "fixture:water_source", 0, 0},
      {"test:cork", "fixture:water_source", 1, 0},
  };
  int calls = 0;
  game().handlers.add_node_dig_handler([&](NodePos, Node, PlayerHandle) { ++calls; });
  for (const Case& entry : cases) {
    SCOPED_TRACE(&entry - cases);
    calls = 0;
    // Clears what the previous case may have left on top, as a node there would change the landing
    // height.
    world.put({9, 1, 0}, "air");
    world.put({9, 0, 0}, entry.met);
    let_fall(entry.falling, {9, 3, 0});
    EXPECT_EQ(world.name_at({9, entry.landing_height, 0}), entry.falling);
    EXPECT_EQ(calls, entry.dig_handler_calls);
  }
  EXPECT_THAT(world.dropped_items(), IsEmpty());
}

TEST_F(FallingTest, ALeveledNodeAddsItselfToItsLike) {
  world.put({9, 0, 0}, "test:snow", 10);
  let_fall("test:snow", {9, 3, 0}, 5);
  // The levels add up, 10 + 5, in the lower node, and nothing is placed above it.
  EXPECT_EQ(world.map().node_fill_level({9, 0, 0}), 15);
  EXPECT_EQ(world.name_at({9, 1, 0}), "air");
}

TEST_F(FallingTest, AChestKeepsItsContentsThroughARestartInMidAir) {
  world.put({9, 5, 0}, "fixture:chest", 3);
  const NodeMetadata metadata = world.map().node_metadata_at({9, 5, 0});
  metadata.meta_put_text("owner", "ann");
  metadata.meta_node_inventory().inv_set_slot("main", 6, world.pile("fixture:pick 1 99"));
  EXPECT_TRUE(start_node_fall(game(), {9, 5, 0}));
  // The node has already become an entity, so there is nothing left to start.
  EXPECT_FALSE(start_node_fall(game(), {9, 5, 0}));

  // The chest is saved in mid-air, so its param2, fields and inventory must all be in the entity's
  // saved data.
  world.restart();
  world.join("ann");
  world.run_for(2s);
  EXPECT_EQ(world.map().read_node({9, 0, 0}).param2, 3);
  EXPECT_EQ(world.meta({9, 0, 0}, "owner"), "ann");
  EXPECT_EQ(world.slot({9, 0, 0}, "main", 6), "fixture:pick 1 99");
}

TEST_F(FallingTest, OlderStaticDataStillLands) {
  game().objects.spawn_entity({9, 2, 0}, falling_node_type, "test:sand");
  game().objects.spawn_entity({9, 2, 2}, falling_node_type, R"(return {name="test:cork"})");
  // A node that isn't defined, like a text that holds no record, removes the entity and places
  // nothing.
  game().objects.spawn_entity({9, 2, 4}, falling_node_type, "gone:node");
  game().objects.spawn_entity({9, 2, 6}, falling_node_type, "return 5");
  world.run_for(2s);
  EXPECT_EQ(world.name_at({9, 0, 0}), "test:sand");
  EXPECT_EQ(world.name_at({9, 0, 2}), "test:cork");
  EXPECT_EQ(world.name_at({9, 0, 4}), "air");
  EXPECT_THAT(world.entities(falling_node_type), IsEmpty());
}

TEST_F(FallingTest, ItBecomesItsYieldWhereProtectedAndItselfAfterFiveSeconds) {
  protect_everything();
  let_fall("test:sand", {9, 3, 0});
  EXPECT_EQ(world.name_at({9, 0, 0}), "air");
  EXPECT_THAT(world.dropped_items(), ElementsAre("test:grit"));

  const ObjectHandle falling = game().objects.spawn_entity({-9, 5, 0}, falling_node_type, "test:sand");
  for (int step = 0; step < 102; ++step) {
    // Stopped anew before each step, it never reaches the ground, and the 102 steps take it just
    // past five seconds. It then drops as itself, not as its yield.
    falling.obj_set_velocity({});
    world.step();
  }
  EXPECT_THAT(world.dropped_items(), ElementsAre("test:grit", "test:sand"));
}

TEST_F(FallingTest, OnlyThePaintingWithoutAnyWallDrops) {
  world.put({7, 0, 0}, "fixture:dirt");
  world.put({8, 0, 0}, "test:painting");
  // It has the ground below it but no node beside it, and the ground alone doesn't hold a
  // painting.
  world.put({10, 0, 0}, "test:painting");
  // The place between the two paintings, so that settling its neighbours checks both.
  settle_nodes_around(game(), {9, 0, 0});
  EXPECT_EQ(world.name_at({8, 0, 0}), "test:painting");
  EXPECT_EQ(world.name_at({10, 0, 0}), "air");
  EXPECT_THAT(world.dropped_items(), ElementsAre("test:painting"));
}

}  // namespace
}  // namespace terravox
