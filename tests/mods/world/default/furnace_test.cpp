/*
 * Drives a placed furnace in two ways: through the player and the running world, which covers
 * clicks, timers and the swap between the cold and the burning node, or by filling slots and
 * calling the timer handler with a chosen number of seconds. Results are read back from the slots,
 * the hover text and the node's metadata.
 */
#include "platform/items/crafting/crafts.hpp"
#include "tests/mods/world/default/device_test.hpp"

namespace terravox {
namespace {

class FurnaceTest : public DeviceTest {
 protected:
  std::string status() { return world.meta(furnace, hover_text); }
  std::string slot(std::string_view list) { return world.slot(furnace, list); }
  void fill(std::string_view list, std::string_view item) {
    inventory_at(furnace).inv_set_slot(list, 0, world.pile(item));
  }
  // Hands over the elapsed time in one step without running the world. The handler is looked up
  // from the node standing there now, so it still fits after the furnace has become
  // furnace_active.
  void pass(double seconds) { type_at(furnace).handle_node_timer(world.game(), furnace, seconds); }

  const NodePos furnace = anna.place("default:furnace", {2, 0, 0});
};

TEST_F(FurnaceTest, SmeltsOreAndGoesColdWhenTheFuelIsSpent) {
  constexpr char cobble[] = "default:cobble";
  EXPECT_EQ(anna.craft({cobble, cobble, cobble, cobble, "", cobble, cobble, cobble, cobble}), "default:furnace");
  EXPECT_EQ(status(), "Furnace inactive\nItem: Empty; Fuel: Empty");
  const int facing = world.map().read_node(furnace).param2;

  anna.right_click(furnace);
  anna.put("default:coal_lump 2", furnace, "fuel");
  EXPECT_EQ(status(), "Furnace is empty");
  world.run_for(1.1s);
  EXPECT_EQ(status(), "Furnace inactive\nItem: Empty; Fuel: 0%");

  anna.put("default:stone_with_iron 2", furnace, "src");
  world.run_for(1.1s);
  EXPECT_EQ(world.name_at(furnace), "default:furnace_active");
  // One second of smelting shows as 33% because an ingot takes three.
  EXPECT_EQ(status(), "Furnace active\nItem: 33%; Fuel: 99%");
  EXPECT_THAT(anna.client().open_form()->markup, HasSubstr("lowpart:99:default_furnace_fire_fg.png"));

  world.run_for(77s);
  EXPECT_EQ(slot("dst"), "default:steel_ingot 2");
  EXPECT_EQ(world.name_at(furnace), "default:furnace_active");

  // Both ingots are long done, but the lit coal burns on: after about 78 seconds the furnace is
  // still active, after about 82 it is cold. With no ore left, the second lump stays unburnt.
  world.run_for(4s);
  EXPECT_EQ(world.name_at(furnace), "default:furnace");
  EXPECT_EQ(world.map().read_node(furnace).param2, facing);
  EXPECT_EQ(slot("fuel"), "default:coal_lump");
  EXPECT_FALSE(world.map().node_timer_at(furnace).timer_is_armed());
}

TEST_F(FurnaceTest, EachSlotTakesOnlyWhatBelongsThere) {
  const struct {
    std::string_view list, offered, accepted;
  } cases[] = {
      {"fuel", "default:flint", ""},
      {"src", "default:flint", ""},
      {"dst", "default:cobble", ""},
      {"split", "default:flint", ""},
      {"split", "default:flint 5", "default:flint 2"},
      {"src", "default:cobble 5", "default:cobble 5"},
  };
  anna.right_click(furnace);
  // The cases share one furnace and compare the slot's whole content, so a refused pile must leave
  // it empty. Of five flints, split keeps two.
  for (const auto& [list, offered, accepted] : cases) {
    anna.put(offered, furnace, list);
    EXPECT_EQ(slot(list), accepted) << offered << " into " << list;
  }

  // Removes the two flints left by the table so that the cobble meets an empty slot. Of the five
  // cobbles, split then takes one and src keeps four.
  fill("split", "");
  anna.client().move_items({furnace, "src", 0}, {furnace, "fuel", 0});
  anna.client().move_items({furnace, "src", 0}, {furnace, "split", 0});
  EXPECT_EQ(slot("split"), "default:cobble");
  EXPECT_EQ(slot("src"), "default:cobble 4");
}

TEST_F(FurnaceTest, WaitsWithoutBurningWhileTheOutputIsFull) {
  fill("src", "default:cobble");
  fill("fuel", "default:coal_lump");
  fill("dst", "default:flint");
  pass(10);
  // The finished stone has no room beside the flint, so these 500 seconds must cost no fuel.
  pass(500);
  EXPECT_EQ(status(), "Furnace active\nItem: 100% output full; Fuel: 97%");

  fill("dst", "");
  pass(1);
  EXPECT_EQ(slot("dst"), "default:stone");
}

TEST_F(FurnaceTest, CatchesUpOverSeveralItemsAndPiecesOfFuel) {
  fill("src", "default:cobble 30");
  fill("fuel", "default:torch 20");
  // Twenty stones at three seconds each use 60 of the 61 seconds, and the remaining one stays in
  // src_time.
  pass(61);
  EXPECT_EQ(slot("dst"), "default:stone 20");
  EXPECT_EQ(slot("fuel"), "default:torch 11");
  EXPECT_EQ(world.meta(furnace, "src_time"), "1");

  fill("src", "");
  pass(1);
  EXPECT_EQ(world.meta(furnace, "src_time"), "0");
}

TEST_F(FurnaceTest, KeepsWhatSourcesAndFuelsLeaveBehind) {
  Crafts& crafts = world.game().crafts;
  crafts.define_recipe(SmeltingRecipe{"default:sugar", "default:flint", 3, {{"default:flint", "default:bone"}}});
  crafts.define_recipe(BurnableRecipe{"default:gunpowder", 60, {{"default:gunpowder", "default:ruby"}}});
  fill("src", "default:flint 2");
  fill("fuel", "default:gunpowder");
  pass(1);
  EXPECT_EQ(slot("dst"), "default:ruby");

  // The gunpowder's ruby went to the output slot, where it would block the sugar.
  fill("dst", "");
  // Two flints need six seconds. The first bone drops to the ground because a flint still occupies
  // src; the second finds src empty, stays there and cannot be smelted.
  pass(10);
  EXPECT_EQ(slot("dst"), "default:sugar 2");
  EXPECT_EQ(slot("src"), "default:bone");
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:bone"));
  EXPECT_THAT(status(), HasSubstr("Not cookable"));
}

TEST_F(FurnaceTest, GivesUpItsContentsOnlyWhereItIsNotProtected) {
  fill("src", "default:flint 2");
  fill("split", "default:bone");
  protect_from_everyone(NodeArea::around(furnace, 0));
  anna.right_click(furnace);
  EXPECT_FALSE(anna.take(furnace, "src"));
  EXPECT_FALSE(anna.put("default:coal_lump", furnace, "fuel"));
  anna.hold("default:pick_steel");
  // Calls dig directly, since dig_with expects the dig to succeed.
  anna.dig(furnace);
  EXPECT_THAT(world.dropped_items(), IsEmpty());

  protect_from_everyone(NodeArea::around({9, 9, 9}, 0));
  dig_with("default:pick_steel", furnace);
  EXPECT_EQ(count_loose("default:flint"), 2);
  EXPECT_EQ(count_loose("default:bone"), 1);
  EXPECT_EQ(count_loose("default:furnace"), 1);

  world.put(furnace, "default:furnace");
  fill("dst", "default:ruby");
  EXPECT_THAT(blast(furnace), ElementsAre("default:ruby", "default:furnace"));
}

}  // namespace
}  // namespace terravox
