/*
 * Drives players through drowning, damage, eating and starving in a simulated world and reads the
 * outcome from the HUD elements their clients were sent. The plain tests cover the health and
 * breath bars, the visibility flags and the setting that turns damage off. The hunger tests share
 * a fixture with hunger enabled and one joined player, and let game time pass to see saturation,
 * healing and poison work on each other.
 */
#include <gmock/gmock.h>

#include "builtin/game/players/hud_bars.hpp"
#include "builtin/game/players/hunger.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

// An absent bar gives nullopt, which keeps "not shown" apart from a bar that shows 0.
std::optional<int> bar(TestPlayer& player, std::string_view name) {
  const HudElement* element = player.hud(name);
  return element ? std::optional(element->hud_number) : std::nullopt;
}

TEST(StatusBarsTest, APlayerDrownsAndRespawns) {
  TestWorld world({.mods = load_fixture_mod});
  TestPlayer& ann = world.join("ann");
  world.step();
  EXPECT_EQ(bar(ann, "health"), 20);
  EXPECT_EQ(bar(ann, "breath"), std::nullopt);

  world.fill({{10, -3, 0}, {10, -1, 0}}, "fixture:water_source");
  ann.go({10, -3, 0});
  ASSERT_TRUE(world.run_until([&] { return ann.handle().player_air() == 10; }, 10s));
  EXPECT_EQ(bar(ann, "breath"), 20);
  // Health first falls once the air is used up: the breath bar is at 0 when health goes from 20 to
  // 17.
  ASSERT_TRUE(world.run_until([&] { return ann.handle().obj_health() == 17; }, 60s));
  EXPECT_EQ(bar(ann, "breath"), 0);
  EXPECT_EQ(bar(ann, "health"), 17);

  ASSERT_TRUE(world.run_until([&] { return ann.client().open_form().has_value(); }, 60s));
  EXPECT_EQ(ann.client().open_form()->name, "bultin:death");
  EXPECT_THAT(ann.chat(), testing::Contains("You died."));
  ASSERT_TRUE(ann.press("btn_respawn"));
  EXPECT_EQ(bar(ann, "health"), 20);
  EXPECT_EQ(bar(ann, "breath"), std::nullopt);
}

TEST(StatusBarsTest, BarsFollowTheVisibilityFlagsAndComeBackAfterARejoin) {
  TestWorld world;
  TestPlayer& ann = world.join("ann");
  ann.handle().player_set_air(5);
  EXPECT_EQ(bar(ann, "breath"), 10);

  ann.handle().player_set_hud_visibility({.show_health_bar = false, .show_breath_bar = false});
  // The client keeps the last number it was sent while the bar is hidden, so it still reads 20;
  // the real health of 7 shows up only after the rejoin.
  ann.handle().obj_set_health(7);
  EXPECT_EQ(bar(ann, "breath"), std::nullopt);
  EXPECT_EQ(bar(ann, "health"), 20);

  world.game().hud.define_hud_bar("late", {.hud_number = 3});
  EXPECT_EQ(bar(ann, "late"), 3);
  ann.leave();
  world.join("ann");
  world.step();
  EXPECT_EQ(bar(ann, "health"), 7);
  EXPECT_EQ(bar(ann, "late"), 3);
}

TEST(StatusBarsTest, ThereAreNoneWithoutDamage) {
  TestWorld world({.settings = {{"enable_damage", "false"}, {"enable_hunger", "true"}}});
  TestPlayer& ann = world.join("ann");
  ann.handle().player_set_air(5);
  world.step();
  EXPECT_TRUE(ann.client().hud_elements().empty());
}

class HungerTest : public testing::Test {
 protected:
  // The world must be declared first, because the two members below are initialised from it.
  TestWorld world{{.settings = {{"enable_hunger", "true"}, {"dedicated_server_step", "0.5"}}}};
  Hunger& hunger = world.game().hunger;
  TestPlayer& ann = world.join("ann");
};

TEST_F(HungerTest, AFedPlayerHealsWhileSaturationDrains) {
  ann.handle().obj_set_health(10);
  world.run_for(61s);
  EXPECT_EQ(bar(ann, "health"), 20);
  EXPECT_EQ(bar(ann, "hunger"), 19);

  ann.leave();
  EXPECT_EQ(bar(world.join("ann"), "hunger"), 19);
  hunger.hunger_eat(5, ann.handle(), 0);
  EXPECT_EQ(bar(ann, "hunger"), 20);
}

TEST_F(HungerTest, PoisonSparesTheLastHitPointButStarvingDoesNot) {
  // Saturation goes from 20 to 8, and the meal below adds 2, which gives the 10 checked later. Its
  // poison of 4 takes health from 7 to 3.
  hunger.add_saturation(ann.handle(), -12);
  ann.handle().obj_set_health(7);
  hunger.hunger_eat(2, ann.handle(), -4);
  world.run_for(10s);
  EXPECT_EQ(bar(ann, "health"), 3);
  // A negative meal poisons instead of feeding: 5 points would take health from 3 below zero, but
  // it stops at 1 and saturation stays at 10.
  hunger.hunger_eat(-5, ann.handle(), 0);
  world.run_for(10s);
  EXPECT_EQ(bar(ann, "health"), 1);
  EXPECT_EQ(bar(ann, "hunger"), 10);

  hunger.add_saturation(ann.handle(), -10);
  world.run_for(5s);
  EXPECT_EQ(bar(ann, "health"), 0);
  ann.press("btn_respawn");
  EXPECT_EQ(bar(ann, "hunger"), 20);
}

}  // namespace
}  // namespace terravox
