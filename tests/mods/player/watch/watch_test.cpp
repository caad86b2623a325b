/*
 * Crafts a watch and moves the clock through the day to check that watches in the main list turn
 * to the hour on a twelve-hour dial, while one in the craft grid stays as it was.
 */
#include <gtest/gtest.h>

#include "mods/load_order.hpp"
#include "platform/server/clock.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

TEST(WatchTest, OnlyTheWatchesInMainFollowTheHour) {
  TestWorld world({.mods = load_all_mods, .multiplayer = true});
  TestPlayer& ann = world.join("Ann");
  const std::string_view gold = "default:gold_ingot";
  EXPECT_EQ(ann.craft({"", gold, "", gold, "voltics:wire_00000000_off", gold, "", gold, ""}), "watch:0");
  ann.hold("watch:0");
  ann.inventory().inv_set_slot("main", 35, world.pile("watch:12"));
  ann.inventory().inv_set_slot("craft", 0, world.pile("watch:7"));

  // Hours wrap at 12 and are cut, not rounded: 13.5 gives 1 and 23.9 gives 11.
  for (const auto& [hours, watch] :
       {std::pair{12.0, "watch:0"}, {13.5, "watch:1"}, {15.0, "watch:3"}, {23.9, "watch:11"}, {0.0, "watch:0"}}) {
    world.game().clock.set_day_fraction(hours / 24);
    world.run_for(1s);
    EXPECT_EQ(ann.slot("main", 0), watch);
    EXPECT_EQ(ann.slot("main", 35), watch);
  }
  EXPECT_EQ(ann.slot("craft"), "watch:7");
}

}  // namespace
}  // namespace terravox
