/*
 * Covers doors from placing to removal: hinge side, toggling by hand and by power, ownership, old
 * names, recipes and fuel. A door is one node in the lower cell. Its name ends in _a or _b, its
 * param2 holds the facing, and its "state" metadata holds a number from 0 to 3, and the three
 * change together on a toggle. The upper half is just the air cell above, so several tests fill
 * that cell and check that the door leaves it alone.
 */
#include "builtin/game/handlers.hpp"
#include "builtin/game/operations.hpp"
#include "tests/mods/building/doors/doors_test.hpp"

namespace terravox {
namespace {

using DoorTest = DoorsTest;

constexpr char steel[] = "default:steel_ingot";

TEST_F(DoorTest, SteelDoorsSideBySideOpenApartForTheirOwnerAndThePowerOnly) {
  EXPECT_EQ(ann.craft({steel, steel, "", steel, steel, "", steel, steel, ""}), "doors:door_steel");
  const NodePos left = ann.place("doors:door_steel", {0, 0, 0});
  // The second door finds a door on its left, so it hangs on the right: it starts as _b with state
  // 2 instead of _a with state 0.
  const NodePos right = ann.place("doors:door_steel", {1, 0, 0});
  EXPECT_EQ(world.name_at(left), "doors:door_steel_a");
  EXPECT_EQ(world.meta(left, "state"), "0");
  EXPECT_EQ(world.name_at(right), "doors:door_steel_b");
  EXPECT_EQ(world.meta(right, "state"), "2");
  EXPECT_EQ(param2_at(right), 0);
  EXPECT_EQ(world.meta(left, "hover_text"), "Steel Door\nOwned by ann");
  EXPECT_EQ(world.name_at(left.above()), "air") << "the upper half is no node of its own";

  // Bob is not the owner, so his click changes nothing.
  bob.right_click(left);
  EXPECT_EQ(world.meta(left, "state"), "0");

  // Opening adds 1 to the state, so 0 becomes 1 and 2 becomes 3, and swaps _a with _b. The left
  // door turns from facing 0 to 1, the right one from 0 to 3, which swings them in opposite
  // directions.
  ann.right_click(left);
  ann.right_click(right);
  EXPECT_EQ(world.name_at(left), "doors:door_steel_b");
  EXPECT_EQ(param2_at(left), 1);
  EXPECT_EQ(world.meta(left, "state"), "1");
  EXPECT_EQ(world.name_at(right), "doors:door_steel_a");
  EXPECT_EQ(param2_at(right), 3);
  EXPECT_EQ(world.meta(right, "state"), "3");
  EXPECT_TRUE(bob.heard("doors_steel_door_open"));

  // Power carries no player, so the owner check that stopped Bob does not stand in its way.
  // Closing takes the facing back from 1 to 0.
  power(left, PowerState::off);
  EXPECT_EQ(world.name_at(left), "doors:door_steel_a");
  EXPECT_EQ(param2_at(left), 0);
  power(right, PowerState::on);
  EXPECT_EQ(world.meta(right, "state"), "3") << "an open door stays open";
}

TEST_F(DoorTest, OnlyADoorOrTrapdoorWithDoorRatingOneOnTheLeftHangsTheNewDoorOnTheRight) {
  struct Case {
    std::string_view neighbour;
    NodePos side;
    std::string_view placed;
  };
  // The side counts as much as the kind: the same wooden door changes the hinge from the left but
  // not from the right, and stone on the left does nothing.
  const Case cases[] = {
      {"doors:door_wood_a", {-1, 0, 0}, "doors:door_wood_b"},
      {"doors:trapdoor", {-1, 0, 0}, "doors:door_wood_b"},
      {"doors:door_wood_a", {1, 0, 0}, "doors:door_wood_a"},
      {"default:stone", {-1, 0, 0}, "doors:door_wood_a"},
  };
  int x = 0;
  for (const auto& [neighbour, side, placed] : cases) {
    // Steps of 4 put the doors at x = 4, 8, 12 and 16, far enough apart that no door is the
    // neighbour of the next.
    const NodePos pos{x += 4, 0, 3};
    world.put(pos + side, neighbour);
    // Ann moves along so that each door is placed from straight in front, at the same facing.
    ann.go(pos + NodePos{0, 0, -2});
    ann.place("doors:door_wood", pos);
    EXPECT_EQ(world.name_at(pos), placed) << neighbour << " at " << side.x;
  }
}

TEST_F(DoorTest, ADoorWithoutStoredStateTogglesByItsHingeAndOneTurnedOffItsAxisStays) {
  struct Case {
    std::string_view node;
    int facing;
    std::string_view opened;
    int opened_facing;
    std::string_view state;
  };
  // With no stored state the suffix gives the hinge. An _a door opens by facing + 1, so 3 wraps to
  // 0 and the state becomes 1. A _b door opens by facing + 3, so 0 becomes 3 and 2 becomes 1, with
  // state 3.
  const Case cases[] = {
      {"doors:door_wood_a", 3, "doors:door_wood_b", 0, "1"},
      {"doors:door_wood_b", 0, "doors:door_wood_a", 3, "3"},
      {"doors:door_wood_b", 2, "doors:door_wood_a", 1, "3"},
  };
  const NodePos pos{3, 0, 3};
  for (const auto& [node, facing, opened, opened_facing, state] : cases) {
    // Writing the node afresh also drops the state that the previous case stored, so each case
    // starts without one.
    world.put(pos, node, facing);
    const std::optional<DoorControl> control = doors().get(pos);
    ASSERT_TRUE(control);
    EXPECT_FALSE(control->state());
    // Closing a closed door reports false and changes nothing, so the opening that follows starts
    // from the same node.
    EXPECT_EQ(control->close(), false);
    EXPECT_EQ(control->open(), true);
    EXPECT_EQ(world.name_at(pos), opened);
    EXPECT_EQ(param2_at(pos), opened_facing);
    EXPECT_EQ(world.meta(pos, "state"), state);
  }

  // Facing 5 is outside the upright range 0 to 3, so the toggle is refused instead of turning the
  // door to some other side.
  world.put(pos, "doors:door_wood_a", 5);
  EXPECT_FALSE(doors().door_toggle(pos, std::nullopt, {}));
  world.put(pos, "doors:door_wood_a");
  // A state outside 0 to 3 is refused in the same way, here on a door with a good facing.
  world.map().node_metadata_at(pos).meta_put_text("state", "7");
  EXPECT_FALSE(doors().door_toggle(pos, std::nullopt, {}));
  EXPECT_FALSE(doors().get({9, 0, 9}));
}

TEST_F(DoorTest, PlacingAgainstADoorOpensItUnlessSneakingAndCreativePlacersKeepTheItem) {
  const NodePos first = ann.place("doors:door_wood", {0, 0, 2});
  // Ann aims from the cell behind the first door back at it. The door takes this as a click and
  // opens, and both items stay in her hand.
  ann.place("doors:door_wood 2", first + NodePos{0, 0, 1}, {0, 0, -1});
  EXPECT_EQ(world.meta(first, "state"), "1");
  EXPECT_EQ(ann.wielded(), "doors:door_wood 2");

  // Sneaking skips the click, so the same aim now builds. The count stays at 2 because of the
  // creative privilege, not because the placement failed.
  ann.client().hold_keys({.sneak = true});
  ann.grant("creative");
  const NodePos second = ann.place("doors:door_wood 2", first + NodePos{0, 0, 1}, {0, 0, -1});
  EXPECT_EQ(world.name_at(second), "doors:door_wood_a");
  EXPECT_EQ(ann.wielded(), "doors:door_wood 2");
}

TEST_F(DoorTest, APlacementNeedsRoomAboveAndFreeCellsButTellsThePlaceHandlers) {
  std::vector<std::string> placed;
  // Returning true would normally ask to keep the item. The handler does so on purpose, to show
  // that a door placement ignores it.
  game.handlers.add_node_place_handler([&](const NodePlacement& placement, ItemPile&) {
    placed.push_back(placement.new_node.name());
    return true;
  });

  // Stone in the cell for the upper half blocks the door, although the lower cell is free.
  world.put({0, 1, 2}, "default:stone");
  ann.place("doors:door_wood", {0, 0, 2});
  EXPECT_EQ(world.name_at({0, 0, 2}), "air");

  // Protects all cells beyond x = 5 from everybody. The door at x = 6 is refused and stays in
  // hand.
  game.operations.position_protected = [](NodePos pos, std::string_view) { return pos.x > 5; };
  ann.place("doors:door_wood", {6, 0, 2});
  EXPECT_EQ(world.name_at({6, 0, 2}), "air");
  EXPECT_EQ(ann.wielded(), "doors:door_wood");

  // The door goes into the pointed snow itself, at {3, 0, 2}, not into the cell in front of it.
  // Snow in the upper cell counts as room and is left there.
  world.put({3, 0, 2}, "default:snow");
  world.put({3, 1, 2}, "default:snow");
  ann.place("doors:door_wood", {3, 0, 1}, {0, 0, 1});
  EXPECT_EQ(world.name_at({3, 0, 2}), "doors:door_wood_a") << "a replaceable pointed node is built into";
  EXPECT_EQ(world.name_at({3, 1, 2}), "default:snow");
  EXPECT_EQ(ann.wielded(), "") << "the place handlers cannot keep the item";
  // One entry after three attempts: the two refused placements did not reach the handlers.
  EXPECT_THAT(placed, testing::ElementsAre("doors:door_wood_a"));
}

TEST_F(DoorTest, WhateverStandsInTheUpperHalfOutlivesTheDoorAndTheDoorDropsOnce) {
  // Stands in for anything that later fills the cell over a door. The contents show whether the
  // chest was really left alone or was removed and put back empty.
  const auto chest_above = [&](NodePos door) {
    world.put(door.above(), "default:chest");
    world.map()
        .node_metadata_at(door.above())
        .meta_node_inventory()
        .inv_set_slot("main", 0, world.pile("default:apple 5"));
  };
  const NodePos dug = ann.place("doors:door_wood", {0, 0, 2});
  chest_above(dug);
  ann.hold("default:axe_steel");
  ASSERT_TRUE(ann.dig(dug));
  EXPECT_EQ(ann.count("doors:door_wood"), 1);

  const NodePos blown = ann.place("doors:door_wood", {2, 0, 2});
  chest_above(blown);
  const NodeTypeDef& door = *world.map().read_node(blown).definition();
  // The blast handler is called directly. It removes the door and hands back the drops for the
  // caller to deal with, so they do not appear on the ground.
  const std::vector<ItemPile> drops = door.handle_blast(game, blown);
  ASSERT_EQ(drops.size(), 1U);
  EXPECT_EQ(drops[0].pile_to_text(), "doors:door_wood");

  // The third way to lose a door is to have its node overwritten, with no digging and no drop.
  const NodePos overwritten = ann.place("doors:door_wood", {4, 0, 2});
  chest_above(overwritten);
  world.put(overwritten, "default:stone");

  for (const NodePos pos : {dug, blown, overwritten}) {
    EXPECT_EQ(world.name_at(pos.above()), "default:chest");
    EXPECT_EQ(world.slot(pos.above(), "main"), "default:apple 5");
  }
  EXPECT_EQ(world.name_at(blown), "air");
  // Nothing may lie about: the dug door went to the inventory and the blown one into the returned
  // list.
  EXPECT_THAT(world.dropped_items(), testing::IsEmpty());
}

TEST_F(DoorTest, SandOnTheUpperHalfFallsWhenTheDoorIsDug) {
  const NodePos door = ann.place("doors:door_wood", {0, 0, 2});
  // The sand rests on the door's only node. Digging has to wake the node above, or the sand would
  // stay hanging.
  world.put(door.above(), "default:sand");
  ann.hold("default:axe_steel");
  ASSERT_TRUE(ann.dig(door));
  // Falling takes time, so the world runs until the sand arrives in the door's old cell, for at
  // most five seconds.
  EXPECT_TRUE(world.run_until([&] { return world.name_at(door) == "default:sand"; }, 5s));
}

TEST_F(DoorTest, AnOwnedDoorIsDugOnlyByItsOwnerAndExplosionsLeaveIt) {
  const NodePos door = ann.place("doors:door_steel", {0, 0, 2});
  bob.hold("default:pick_steel");
  EXPECT_FALSE(bob.dig(door));
  EXPECT_EQ(world.name_at(door), "doors:door_steel_a");
  // An empty list means that the blast took nothing, and the name check after it confirms that the
  // door still stands.
  EXPECT_TRUE(world.map().read_node(door).definition()->handle_blast(game, door).empty());
  EXPECT_EQ(world.name_at(door), "doors:door_steel_a");

  // The protection_bypass privilege overrides ownership. The door then goes to the one who digs
  // it, not to its owner.
  bob.grant("protection_bypass");
  EXPECT_TRUE(bob.dig(door));
  EXPECT_EQ(bob.count("doors:door_steel"), 1);
}

TEST_F(DoorTest, TheScrewdriverRefusesADoorWithoutWear) {
  const NodePos door = ann.place("doors:door_wood", {0, 0, 2});
  ann.hold("screwdriver:screwdriver");
  ann.use(AimTarget::at_node(door, door.above()));
  EXPECT_EQ(param2_at(door), 0);
  // Wear would show up in the pile's text, so the bare name means that the refused turn cost
  // nothing.
  EXPECT_EQ(ann.wielded(), "screwdriver:screwdriver");
}

TEST_F(DoorTest, OnlyTheDoorItemShowsInTheCreativeInventoryAndOldWorldsLoadTheirDoors) {
  // The item that players hold is listed, while the _a and _b nodes that stand in the world are
  // hidden.
  EXPECT_EQ(game.items.item_group_rating("doors:door_wood", "not_in_creative_inventory"), 0);
  EXPECT_EQ(game.items.item_group_rating("doors:door_wood_a", "not_in_creative_inventory"), 1);
  EXPECT_EQ(game.items.item_group_rating("doors:door_glass_b", "door"), 1);

  struct OldName {
    std::string_view old_name;
    std::string_view now;
  };
  // Old names carry a half and a state. Lower halves map to the suffix that fits today, while
  // upper halves and doors:hidden become air, since the upper cell is no longer used.
  const OldName old_names[] = {{"doors:door_wood_b_1", "doors:door_wood_a"},
                               {"doors:door_wood_b_2", "doors:door_wood_b"},
                               {"doors:door_jungle_b_2", "doors:door_jungle_wood_a"},
                               {"doors:door_steel_t_1", "air"},
                               {"doors:hidden", "air"},
                               {"doors:door_dark_oak", "doors:door_pine_wood"},
                               {"fences:fencegate_open", "doors:gate_wood_open"}};
  for (const auto& [old_name, now] : old_names) {
    EXPECT_EQ(game.items.make_node(old_name).name(), now) << old_name;
  }
}

TEST_F(DoorTest, DoorsOfEveryWoodAreMadeAndBurnWhileMetalAndGlassDoorsDoNot) {
  constexpr char wood[] = "default:acacia_wood";
  constexpr char glass[] = "default:glass";
  // Seven glass and one wood plank, and the plank at the bottom left picks the kind of wood.
  // Cherry blossom is the odd one: its door is called blossom_wood, not cherry_blossom_wood.
  EXPECT_EQ(ann.craft({glass, glass, "", glass, glass, "", wood, glass, ""}), "doors:door_acacia_wood_room_glass_big");
  ann.hold("");
  EXPECT_EQ(ann.craft({glass, glass, "", glass, glass, "", "default:cherry_blossom_wood", glass, ""}),
            "doors:door_blossom_wood_room_glass_big");

  // The door with glass in it burns for less time than the plain one, 6 seconds against 14. Glass
  // and grill doors have no fuel recipe.
  EXPECT_EQ(burn_seconds("doors:door_wood"), 14);
  EXPECT_EQ(burn_seconds("doors:door_wood_room_medium"), 6);
  EXPECT_EQ(burn_seconds("doors:door_glass"), 0);
  EXPECT_EQ(burn_seconds("doors:door_grill"), 0);
  EXPECT_EQ(game.items.item_group_rating("doors:door_gold", "level"), 2);
}

}  // namespace
}  // namespace terravox
