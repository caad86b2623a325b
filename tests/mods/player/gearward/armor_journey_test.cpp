/*
 * Follows one set of steel armor through a world with all mods loaded: crafted, worn, damaged,
 * mended at a workbench, hung on a stand, and dropped at death. It is a single long test, and each
 * stage starts from what the one before has left behind. Items move through the client's own
 * requests, as they would for a player.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mods/load_order.hpp"
#include "mods/player/gearward/gearward.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

TEST(ArmorJourneyTest, SteelArmorIsMadeWornMendedHungUpAndLost) {
  TestWorld world({.mods = load_all_mods, .multiplayer = true});
  TestPlayer& bob = world.join("bob");
  const std::string worn = armor_inventory_name("bob");
  const auto level = [&] { return world.mod<Armor>().state_of(bob.handle()).level; };
  const auto move_from_main = [&](std::string_view item, const SlotAddress& to) {
    // Looks the slot up afresh each time, since crafting and moving change where things lie in the
    // main list.
    const std::vector<ItemPile> main = bob.inventory().inv_list("main");
    const auto slot = std::ranges::find(main, item, &ItemPile::pile_item_name) - main.begin();
    ASSERT_TRUE(bob.client().move_items({bob.handle().id(), "main", static_cast<int>(slot)}, to)) << item;
  };

  constexpr std::string_view m = "default:steel_ingot";
  const std::vector<std::string_view> grids[] = {
      {m, m, m, m, "", m}, {m, "", m, m, m, m, m, m, m}, {m, m, m, m, "", m, m, "", m}, {m, "", m, m, "", m}};
  // Grid and armor slot share one index, so the order of the grids decides where a piece goes; the
  // chestplate is number 1.
  for (int slot = 0; slot < armor_slot_count; ++slot) move_from_main(bob.craft(grids[slot]), {worn, "armor", slot});
  EXPECT_EQ(level(), 60.5);

  for (int hit = 0; hit < 4; ++hit) bob.handle().obj_set_health(bob.handle().obj_health() - 1);
  const NodePos bench = bob.place("workbench:workbench", {0, 0, 2});
  ASSERT_TRUE(bob.client().move_items({worn, "armor", 1}, {bench, "tool", 0}));
  // The text reads name, count, wear: the four losses of health above have worn the chestplate by
  // 1000.
  EXPECT_EQ(world.slot(bench, "tool"), "gearward:chestplate_steel 1 1000");
  ASSERT_TRUE(bob.put("workbench:hammer", bench, "hammer"));
  world.run_for(3s);
  EXPECT_EQ(world.slot(bench, "tool"), "gearward:chestplate_steel");
  // Mending is paid for by the hammer, which is now worn itself.
  EXPECT_EQ(world.slot(bench, "hammer"), "workbench:hammer 1 2000");

  const NodePos stand = bob.place("gearward_stand:armor_stand", {2, 0, 0});
  ASSERT_TRUE(bob.client().move_items({bench, "tool", 0}, {stand, "armor_torso", 0}));
  EXPECT_THAT(world.entities("gearward_stand:armor_entity").at(0).obj_properties().ent_textures,
              ElementsAre("gearward_chestplate_steel.png"));

  bob.leave();
  world.join("bob");
  world.run_for(1.1s);
  // Three pieces are still worn after the new login. The chestplate on the stand accounts for the
  // difference: 60.5 - 35 = 25.5.
  EXPECT_EQ(level(), 35);

  // The apple stands for the main inventory, which has to drop along with the armor.
  bob.give("default:apple");
  while (bob.handle().obj_health() > 0) bob.handle().obj_set_health(0);
  // Worn pieces carry their wear behind the name, so the start of the text is compared.
  EXPECT_THAT(world.dropped_items(),
              IsSupersetOf({StartsWith("gearward:helmet_steel"), StartsWith("gearward:leggings_steel"),
                            StartsWith("gearward:boots_steel"), StartsWith("default:apple")}));
  EXPECT_THAT(bob.chat(), Contains(StartsWith("Your last coordinates: ")));

  ASSERT_TRUE(bob.client().request_respawn());
  // Respawning may put Bob elsewhere, so he is moved close to the stand before he digs it.
  bob.go({2, 0, -3});
  ASSERT_TRUE(bob.dig(stand));
  EXPECT_THAT(world.dropped_items(), Contains("gearward:chestplate_steel"));
}

}  // namespace
}  // namespace terravox
