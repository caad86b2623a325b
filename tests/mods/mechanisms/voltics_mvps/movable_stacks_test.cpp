/*
 * Drives `mvps_push` on a flat test world and compares the map before and after each move. A test
 * lays nodes along a direction, pushes from the first one with a length limit and a `Mover`, and
 * reads back names, metadata, inventories, timers or objects one cell further on. The result is an
 * optional: no value means the whole move was refused, while a value lists the moved nodes at
 * their new cells in `stack` and at their old ones in `oldstack`. Players are shifted by a
 * separate call, `mvps_move_objects`, which takes `oldstack`, so it has to follow a successful
 * push.
 */
#include "builtin/game/items/item_registry.hpp"
#include "mods/building/signs/sign_display.hpp"
#include "platform/server/clock.hpp"
#include "tests/mods/mechanisms/voltics_mvps/stacks_test.hpp"

namespace terravox {
namespace {

using MovableStacksTest = MovableWorldTest;

constexpr NodePos east{1, 0, 0};
constexpr NodePos up{0, 1, 0};
// The limit counts the nodes that move and not the free cell they move into: a row of 10 still
// goes, a row of 11 is refused.
constexpr int maximum = 10;

// The name is what protection is asked about, so a rule that exempts only "bob" refuses this
// mover.
const Mover ann_moves{"ann"};

/// A row of stones along +x from `start`, with `odd_one` at `odd_index` when it is given.
void put_row(TestWorld& world, NodePos start, int length, std::string_view odd_one = {}, int odd_index = -1) {
  // With the default index of -1 no cell matches, so the whole row is stone and the empty name is
  // never put.
  for (int index = 0; index < length; ++index) {
    world.put(start + east * index, index == odd_index ? odd_one : "default:stone");
  }
}

TEST_F(MovableStacksTest, APushCarriesEachNodeWithItsFieldsItemsAndRunningTimer) {
  const NodePos start{1, 0, 0};
  put_bookshelf(start, 5);
  world.put(start + east, "doors:door_wood_a", 3);
  world.map().node_metadata_at(start + east).meta_put_text("state", "1");
  world.put(start + east * 2, "beds:bed", 1);
  world.put(start + east * 3, "3d_furniture:sofa_green", 2);
  world.put(start + east * 4, "default:furnace");
  world.map()
      .node_metadata_at(start + east * 4)
      .meta_node_inventory()
      .inv_set_slot("src", 0, world.pile("default:cobble 7"));
  // The idle furnace would stop the row, so it is exchanged for the active one. The cobble went in
  // before that and is still expected after the push, which means the exchange has to keep the
  // inventory.
  world.map().exchange_node(start + east * 4, "default:furnace_active");
  world.map().node_timer_at(start + east * 4).timer_restore(9, 2.5);

  const std::optional<StackMove> move = stacks().mvps_push(start, east, maximum, ann_moves);
  ASSERT_TRUE(move);
  ASSERT_EQ(move->stack.size(), 5);
  // Index 0 is the node next to the pushing side: it started at x = 1 and is listed at x = 2 in
  // `stack` and at x = 1 in `oldstack`.
  EXPECT_EQ(move->stack[0].pos, start + east);
  EXPECT_EQ(move->oldstack[0].pos, start);

  EXPECT_EQ(world.name_at(start), "air");
  EXPECT_EQ(books_at(start + east), 5);
  EXPECT_EQ(world.name_at(start + east * 2), "doors:door_wood_a");
  EXPECT_EQ(world.meta(start + east * 2, "state"), "1");
  EXPECT_EQ(world.map().read_node(start + east * 2).param2, 3);
  EXPECT_EQ(world.map().read_node(start + east * 3).param2, 1) << "the bed";
  EXPECT_EQ(world.name_at(start + east * 4), "3d_furniture:sofa_green");
  EXPECT_EQ(world.slot(start + east * 5, "src"), "default:cobble 7");
  // Read before the world steps, so the elapsed time must still be exactly the 2.5 that was set; a
  // timer started afresh would show 0.
  const NodeTimer timer = world.map().node_timer_at(start + east * 5);
  EXPECT_EQ(timer.timer_timeout(), 9);
  EXPECT_EQ(timer.timer_elapsed(), 2.5);
  EXPECT_EQ(move->stack[4].node_timer->timeout, 9);

  world.step(2);
  EXPECT_THAT(world.dropped_items(), testing::IsEmpty()) << "nothing is doubled or dropped";
  // Digs put their items in the inventory in this world, so an empty floor alone would not show
  // that no bookshelf was dug on the way.
  EXPECT_EQ(ann.count("default:book"), 0);
}

TEST_F(MovableStacksTest, ADoorTakesOnlyItsOwnCellAlongAndWhatStandsAboveItStaysWhole) {
  const NodePos lifted{4, 0, 2};
  world.put(lifted, "doors:door_wood_a");
  put_bookshelf(lifted.above(), 3);
  // The door at y = 0 and the bookshelf at y = 1 form one stack along +y and end at y = 1 and y =
  // 2.
  ASSERT_TRUE(stacks().mvps_push(lifted, up, maximum, ann_moves));
  EXPECT_EQ(world.name_at(lifted.above()), "doors:door_wood_a");
  EXPECT_EQ(books_at(lifted.above(2)), 3) << "the bookshelf is carried up with its books";

  const NodePos pushed{8, 0, 2};
  world.put(pushed, "doors:door_wood_a");
  world.put(pushed.above(), "default:stone");
  ASSERT_TRUE(stacks().mvps_push(pushed, east, maximum, ann_moves));
  EXPECT_EQ(world.name_at(pushed + east), "doors:door_wood_a");
  EXPECT_EQ(world.name_at(pushed.above()), "default:stone") << "a sideways push leaves it in place";
}

TEST_F(MovableStacksTest, APushedSignShowsItsTextAtItsNewPlace) {
  const NodePos sign{4, 0, 4};
  world.put(sign, "signs:sign");
  world.map().node_metadata_at(sign).meta_put_text("sign_text", "Mine");
  // The text was written straight into the metadata, so the entity that shows it is created by
  // hand; the push needs one to carry.
  restore_sign_display(game, sign);
  ASSERT_EQ(world.entities("signs:sign_text").size(), 1);

  ASSERT_TRUE(stacks().mvps_push(sign, east, maximum, ann_moves));
  world.step();
  const std::vector<ObjectHandle> texts = world.entities("signs:sign_text");
  ASSERT_EQ(texts.size(), 1);
  // The entity does not sit at the exact centre of the node. With the sign now at x = 5, anything
  // from 4.5 to 5.5 passes, and a text still centred on the old x = 4 fails.
  EXPECT_NEAR(texts[0].obj_position().x, sign.x + 1, 0.5);
  EXPECT_EQ(world.meta(sign + east, "sign_text"), "Mine");
}

TEST_F(MovableStacksTest, APushedBedTakesTheRespawnPointOnItAndWhoLiesInItAlong) {
  const NodePos bed{2, 0, 2};
  world.put(bed, "beds:bed");
  game.clock.set_day_fraction(0.9);
  ann.right_click(bed);
  // A reference, so the checks after the push read the live state and not a copy from before it.
  const Sleeping& sleeping = world.mod<Beds>().sleeping;
  // The point lies half a node along z from the bed's cell; the push adds 1 to x and must leave
  // that half alone.
  ASSERT_EQ(sleeping.spawns()->at("ann"), (Vec3{2, 0, 2.5}));

  ASSERT_TRUE(stacks().mvps_push(bed, east, maximum, ann_moves));
  EXPECT_EQ(sleeping.spawns()->at("ann"), (Vec3{3, 0, 2.5}));
  EXPECT_EQ(sleeping.players_in_bed().at("ann").bed, bed + east);
  EXPECT_FALSE(sleeping.can_dig(bed + east)) << "she still lies in it";
  ann.right_click(bed + east);
  ann.handle().obj_set_health(0);
  ASSERT_TRUE(ann.client().request_respawn());
  EXPECT_EQ(ann.handle().obj_position(), (Vec3{3, 0, 2.5}));

  // Removing the bed at its new cell must drop the point as well, which works only if the point
  // was tied to that cell by the push.
  world.map().clear_node(bed + east);
  EXPECT_FALSE(sleeping.spawns()->contains("ann")) << "the point lies on the bed at its new place";
}

TEST_F(MovableStacksTest, TooLongARowOrAStopperAnywhereInItMovesNothing) {
  struct Case {
    int length;
    std::string_view odd_one;
    int odd_index;
    bool moves;
  };
  // The stopper stands first, in the middle or last, so a check of the first node alone would not
  // pass. An idle furnace stops the row and an active one does not.
  const Case cases[] = {
      {maximum, "", -1, true},
      {maximum + 1, "", -1, false},
      {3, "default:chest", 1, false},
      {3, "default:chest", 2, false},
      {3, "default:furnace", 0, false},
      {3, "itemframes:frame", 2, false},
      {3, "default:furnace_active", 1, true},
      {3, "doors:door_steel_a", 1, true},
  };
  int z = 4;
  for (const auto& [length, odd_one, odd_index, moves] : cases) {
    // Refused rows stay standing, so each case gets its own z, two cells from the one before.
    const NodePos start{1, 0, z += 2};
    put_row(world, start, length, odd_one, odd_index);
    const NodePos last = start + east * (length - 1);
    // Both names are taken before the push, because afterwards the cells may hold something else.
    // For length 3 the last node is at x = 3, and a move must bring its name to x = 4.
    const std::string first_name = world.name_at(start);
    const std::string last_name = world.name_at(last);

    EXPECT_EQ(stacks().mvps_push(start, east, maximum, ann_moves).has_value(), moves) << length << " " << odd_one;
    EXPECT_EQ(world.name_at(start), moves ? "air" : first_name) << length << " " << odd_one;
    EXPECT_EQ(world.name_at(last + east), moves ? last_name : "air") << length << " " << odd_one;
  }
}

TEST_F(MovableStacksTest, ARowThatReachesAnUnloadedCellIsRefusedWhole) {
  NodePos edge{0, 0, 20};
  while (world.map().read_node_if_loaded(edge)) edge = edge + east;
  // `edge` is the first cell that is not loaded. The three stones fill the cells up to it, so the
  // row itself is loaded and only the cell the last stone would enter is missing.
  const NodePos start = edge - east * 3;
  put_row(world, start, 3);

  EXPECT_FALSE(stacks().mvps_push(start, east, maximum, ann_moves));
  for (int index = 0; index < 3; ++index) EXPECT_EQ(world.name_at(start + east * index), "default:stone");
}

TEST_F(MovableStacksTest, AMoveThatChangesACellProtectedAgainstTheMoverIsRefused) {
  const NodePos start{1, 0, 22};
  put_row(world, start, 2);
  // The stones stand at x = 1 and 2, outside the area; only the cell at x = 3, which the move
  // would fill, is protected.
  protect_for_bob(3);

  EXPECT_FALSE(stacks().mvps_push(start, east, maximum, ann_moves)) << "the last stone would enter the area";
  EXPECT_EQ(world.name_at(start), "default:stone");
  EXPECT_FALSE(stacks().mvps_push(start, east, maximum, Mover{""})) << "nobody's move";
  EXPECT_TRUE(stacks().mvps_push(start, east, maximum, Mover{"bob"}));
  EXPECT_EQ(world.name_at(start + east * 2), "default:stone");
}

TEST_F(MovableStacksTest, AnEmptyStackMovesNothingAndAFreeCellAtTheEndIsOverwrittenWithoutDrops) {
  const NodePos start{1, 0, 24};
  const std::optional<StackMove> empty = stacks().mvps_push(start, east, maximum, ann_moves);
  // Success with an empty stack differs from a refusal, which has no value at all.
  ASSERT_TRUE(empty) << "pushing into air succeeds";
  EXPECT_TRUE(empty->stack.empty());

  world.put(start, "default:stone");
  // The shrub counts as a free cell: it ends the row without joining it, and the stone replaces
  // it.
  world.put(start + east, "default:dry_shrub");
  ASSERT_TRUE(stacks().mvps_push(start, east, maximum, ann_moves));
  EXPECT_EQ(world.name_at(start + east), "default:stone");
  world.step(2);
  EXPECT_THAT(world.dropped_items(), testing::IsEmpty());
}

TEST_F(MovableStacksTest, PlayersOnOrInFrontOfTheStackGoAlongWhereTheyCan) {
  struct Case {
    NodePos stands;
    std::string_view beyond;
    double expected_x;
  };
  // The stones go from x = 1 and 2 to 2 and 3. A player on top of the first or in the cell ahead
  // moves by one, a stone at x = 4 blocks the one ahead, and a player at x = 5 is out of reach.
  const Case cases[] = {
      {{1, 1, 0}, "air", 2},
      {{3, 0, 0}, "air", 4},
      {{3, 0, 0}, "default:stone", 3},
      {{5, 0, 0}, "air", 5},
  };
  int z = 26;
  for (const auto& [stands, beyond, expected_x] : cases) {
    const NodePos start{1, 0, z += 2};
    put_row(world, start, 2);
    world.put(NodePos{4, 0, z}, beyond);
    ann.go(stands + NodePos{0, 0, z});
    const std::optional<StackMove> move = stacks().mvps_push(start, east, maximum, ann_moves);
    ASSERT_TRUE(move);
    stacks().mvps_move_objects(start, east, move->oldstack);
    EXPECT_EQ(ann.handle().obj_position().x, expected_x) << stands.x << "," << stands.y << " " << beyond;
  }
}

TEST_F(MovableStacksTest, AMovedSourceLeavesItsOldNeighboursAndPowersItsNewOnes) {
  const NodePos source{1, 0, 40};
  world.put(source, "parts:source_on");
  world.put(source - east, "parts:lamp_off");
  world.put(source + east * 2, "parts:lamp_off");
  // Announces the source to its neighbours; the run after it gives the queued lamp switch time to
  // happen. The lamps stand at x = 0 and 3, so the source at x = 1 touches only the first, and at
  // x = 2 only the second.
  circuit().propagation.receptor_on(source);
  world.run_for(1s);
  ASSERT_EQ(world.name_at(source - east), "parts:lamp_on");

  ASSERT_TRUE(stacks().mvps_push(source, east, maximum, ann_moves));
  world.run_for(1s);
  EXPECT_EQ(world.name_at(source - east), "parts:lamp_off");
  EXPECT_EQ(world.name_at(source + east * 2), "parts:lamp_on");
}

TEST_F(MovableStacksTest, SandPushedOverAGapFallsAtTheNextStep) {
  const NodePos sand{1, 1, 42};
  world.put(sand.below(), "default:stone");
  world.put(sand, "default:sand");
  ASSERT_TRUE(stacks().mvps_push(sand, east, maximum, ann_moves));
  // Checked before any step: the push itself leaves the sand hanging over the gap at x = 2, and
  // falling comes later.
  EXPECT_EQ(world.name_at(sand + east), "default:sand");
  EXPECT_TRUE(world.run_until([&] { return world.name_at(sand.below() + east) == "default:sand"; }, 3s));
}

TEST_F(MovableStacksTest, StickyNodesDragTheirNeighboursAndMovedNodesHearOfIt) {
  std::vector<NodePos> told;
  NodeTypeDef glue_block{};
  // Names the cell above as one that has to come along. It lies outside the row along +x, so
  // without this the stone would stay behind.
  glue_block.item.extensions.set(StickyNode{[](Game&, NodePos pos, Node) { return std::vector{pos.above()}; }});
  glue_block.item.extensions.set(
      MoveListener{[&told](Game&, NodePos pos, Node, NodePos, const ExportedMetadata&) { told.push_back(pos); }});
  game.items.define_node(":parts:glue_block", glue_block);

  const NodePos glued{1, 0, 44};
  world.put(glued, "parts:glue_block");
  world.put(glued.above(), "default:stone");
  ASSERT_TRUE(stacks().mvps_push(glued, east, maximum, ann_moves));
  EXPECT_EQ(world.name_at(glued.above() + east), "default:stone");
  // One call, with the position after the move; the stone was moved too but has no listener.
  EXPECT_EQ(told, std::vector{glued + east});
}

}  // namespace
}  // namespace terravox
