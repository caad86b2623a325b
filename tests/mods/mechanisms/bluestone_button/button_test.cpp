/*
 * Lets a player fix buttons and levers to walls, click them, dig their support and turn them with
 * a screwdriver. The fixture's lamp does not touch the device: it stands on the wall the device is
 * fixed to, so it lights only if the wall itself carries the power. After a switch the tests call
 * settle() before they look at the lamp.
 */
#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "tests/mods/mechanisms/device_world.hpp"

namespace terravox {
namespace {

using testing::Contains;

constexpr char stone_button[] = "bluestone_button:button_stone_off";
constexpr char pressed_button[] = "bluestone_button:button_stone_on";
constexpr char lever[] = "voltics_walllever:wall_lever_off";
// Leads from a device to the node that holds it.
constexpr NodePos east{1, 0, 0};

/// A stone wall at (1,0,0), and a lamp above it where the devices at the origin reach.
class SwitchTest : public DeviceTest {
 protected:
  SwitchTest() {
    world.put(wall, "default:stone");
    world.put(lamp, "parts:lamp_off");
  }

  /// Stands two nodes west of `pos` and fixes the item there to the node east of it.
  void fix(std::string_view item, NodePos pos) {
    ann.go(pos + NodePos{-2, 0, 0});
    place(item, pos, east);
  }

  static constexpr NodePos device{0, 0, 0};
  static constexpr NodePos wall{1, 0, 0};
  static constexpr NodePos lamp{1, 1, 0};
};

TEST_F(SwitchTest, AButtonPowersItsWallForOneSecondAndAPressWhilePressedDoesNothing) {
  fix(stone_button, device);
  // The direction of the wall is kept in param2. It is read again after the release, because
  // changing to the pressed node and back must not lose it.
  EXPECT_EQ(param2_at(device), 1);

  ann.right_click(device);
  EXPECT_EQ(world.name_at(device), pressed_button);
  EXPECT_TRUE(ann.heard("voltics_button_push"));
  settle();
  EXPECT_EQ(world.name_at(lamp), "parts:lamp_on");

  // The second press comes half a second in. If it started the second anew, the button would still
  // be down 0.3 seconds later.
  world.run_for(0.5s);
  ann.right_click(device);
  world.run_for(0.3s);
  EXPECT_EQ(world.name_at(device), stone_button);
  EXPECT_EQ(param2_at(device), 1);
  EXPECT_TRUE(ann.heard("voltics_button_pop"));
  settle();
  EXPECT_EQ(world.name_at(lamp), "parts:lamp_off");
}

TEST_F(SwitchTest, AButtonGoesOnlyOnTheSideOfASolidNodeAndSneakingPlacesItOnAChest) {
  struct Case {
    const char* what;
    NodePos pos;
    NodePos against;
  };
  world.put({1, 0, 3}, "parts:wire_off");
  world.put({1, 0, 6}, "default:chest");
  const Case cases[] = {
      {"on the floor", {0, 0, -2}, {0, -1, 0}},
      {"against a node that is not solid", {0, 0, 3}, east},
      {"against a chest, which opens", {0, 0, 6}, east},
  };
  for (const Case& test : cases) {
    ann.go(test.pos + NodePos{-2, 0, 0});
    place(stone_button, test.pos, test.against);
    // A refused placement has to leave both the cell and the item in the hand as they were.
    EXPECT_EQ(world.name_at(test.pos), "air") << test.what;
    EXPECT_EQ(ann.wielded(), stone_button) << test.what;
    ann.hold("");
  }
  // The chest was clicked in the last case, so its form is still open. It has to be closed before
  // the next placement.
  EXPECT_FALSE(ann.form().lists.empty());

  ann.client().close_form();
  // Sneaking skips the chest's own answer to the click, so the same click that opened it now
  // places the button.
  ann.client().hold_keys({.sneak = true});
  fix(stone_button, {0, 0, 6});
  EXPECT_EQ(world.name_at({0, 0, 6}), stone_button);
}

TEST_F(SwitchTest, ALeverFlipsAtEachClickAndStaysWhenItsWallIsDugWhileAButtonDrops) {
  fix(lever, device);
  ann.right_click(device);
  EXPECT_EQ(world.name_at(device), "voltics_walllever:wall_lever_on");
  EXPECT_TRUE(ann.heard("voltics_lever"));
  settle();
  EXPECT_EQ(world.name_at(lamp), "parts:lamp_on");

  ann.right_click(device);
  EXPECT_EQ(world.name_at(device), lever);
  settle();
  EXPECT_EQ(world.name_at(lamp), "parts:lamp_off");

  // A second wall holds a button, so that one dig can be compared for both devices: the button
  // falls off as an item, the lever stays in the air.
  world.put({1, 0, 4}, "default:stone");
  fix(stone_button, {0, 0, 4});
  // The walls are stone, which is dug with a pick here.
  ann.hold("default:pick_steel");
  ann.dig({1, 0, 4});
  ann.go(west);
  ann.dig(wall);
  world.step();
  EXPECT_EQ(world.name_at(device), lever);
  EXPECT_TRUE(world.map().read_node({0, 0, 4}).is_air());
  EXPECT_THAT(world.dropped_items(), Contains(stone_button));
}

TEST_F(SwitchTest, TheScrewdriverTurnsOnlyReleasedButtonsAndLevers) {
  world.put({1, 0, 4}, "default:stone");
  fix(lever, {0, 0, 4});
  fix(stone_button, device);
  ann.hold("screwdriver:screwdriver");
  for (const NodePos pos : {device, NodePos{0, 0, 4}}) {
    ann.use(AimTarget::at_node(pos, pos.above()));
    // Both devices were fixed to their east side and began with param2 1, so any other value means
    // they turned.
    EXPECT_NE(param2_at(pos), 1);
  }

  // Putting the switched-on nodes directly also sets param2 back to 1 after the turns above. This
  // time the value must stay.
  world.put(device, pressed_button, 1);
  world.put({0, 0, 4}, "voltics_walllever:wall_lever_on", 1);
  for (const NodePos pos : {device, NodePos{0, 0, 4}}) {
    ann.use(AimTarget::at_node(pos, pos.above()));
    EXPECT_EQ(param2_at(pos), 1);
  }
}

TEST_F(SwitchTest, ButtonsAndTheLeverAreCraftedAndOlderButtonNamesLoad) {
  EXPECT_EQ(ann.craft({"default:cobble"}), "bluestone_button:button_stone_off 2");
  EXPECT_EQ(ann.craft({"default:wood"}), "bluestone_button:button_wood_off 2");
  // The two empty strings fill up the first row of three, which puts the stick right under the
  // cobble.
  EXPECT_EQ(ann.craft({"default:cobble", "", "", "default:stick"}), "voltics_walllever:wall_lever_off 2");
  // An item written under the older name has to come back under the present one.
  EXPECT_EQ(world.pile("voltics_button:button_wood_on").pile_item_name(), "bluestone_button:button_wood_on");
}

}  // namespace
}  // namespace terravox
