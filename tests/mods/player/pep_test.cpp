/*
 * Checks potions from brewing to expiry: drinking, throwing, and the effects they leave on
 * movement, breath, sight and digging. A test gives Ann a potion, lets her drink or throw it, runs
 * the simulated clock and reads her state. Timed effects are kept by the player effects mod and
 * the ones checked here come back after a rejoin. The fixture waits two seconds first, because
 * movement factors set earlier would be overwritten.
 */
#include "mods/player/pep/pep.hpp"

#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/load_order.hpp"
#include "mods/player/playereffects/playereffects.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

// Clicks at nothing, so no node can answer in place of the potion.
void drink(TestPlayer& player, std::string_view potion) {
  player.hold(potion);
  player.client().right_click({});
}

class PotionTest : public testing::Test {
 protected:
  /// Lets the armor's late look at a new player pass, which resets the movement factors.
  PotionTest() { world.run_for(2s); }

  MovementFactors factors() { return ann.handle().player_movement_factors(); }

  TestWorld world{{.mods = load_all_mods, .multiplayer = true, .on_disk = true}};
  TestPlayer& ann = world.join("ann");
};

TEST_F(PotionTest, ARunningPotionIsBrewedDrunkAndOutlastsARestart) {
  EXPECT_EQ(ann.craft({"default:pine_sapling", "default:cactus", "flowers:oxeye_daisy", "default:junglegrass",
                       "vessels:glass_bottle"}),
            "pep:speedplus");
  ann.client().wield_item("pep:speedplus");
  ann.client().right_click({});
  EXPECT_EQ(factors().speed, 2.5);
  EXPECT_EQ(ann.count("pep:speedplus"), 0);
  EXPECT_EQ(ann.count("vessels:glass_bottle"), 1);
  EXPECT_TRUE(ann.heard("mobs_spell"));

  world.run_for(15.5s);
  // After 15.5 seconds 44.5 of the 60 are left, shown rounded up.
  EXPECT_EQ(ann.hud("effect_pepspeedplus")->hud_text, "High Speed (45 s)");
  ann.leave();
  world.restart();
  world.join("ann");
  // The time away does not count. The effect resumes a little after the join, so it is still
  // active at 46.5 seconds and over at 47.5.
  world.run_for(46.5s);
  EXPECT_EQ(factors().speed, 2.5);
  world.run_for(1s);
  EXPECT_EQ(factors().speed, 1);
}

TEST_F(PotionTest, APotionReplacesThatOfItsGroupOnly) {
  // Each round builds on the one before. The columns are speed, jump and gravity, and a potion
  // changes its own column alone: jumpplus leaves the 0.5 of speedminus in place.
  const std::pair<std::string_view, MovementFactors> rounds[] = {
      {"pep:speedminus", {0.5, 1, 1}}, {"pep:jumpplus", {0.5, 2.5, 1}},  {"pep:speedplus", {2.5, 2.5, 1}},
      {"pep:grav0", {2.5, 2.5, 0}},    {"pep:jumpminus", {2.5, 0.5, 0}}, {"pep:gravreset", {2.5, 0.5, 1}}};
  for (const auto& [potion, expected] : rounds) {
    drink(ann, potion);
    EXPECT_EQ(factors(), expected) << potion;
  }
  world.step();
  // What remains is speedplus and jumpminus; the gravity reset leaves no effect of its own behind.
  EXPECT_EQ(world.mod<PlayerEffects>().get_player_effects("ann").size(), 2U);
}

TEST_F(PotionTest, AThrownPotionHealsOnlyTheFriendItHits) {
  TestPlayer& bob = world.join("bob");
  ann.go({0, 0, 0});
  bob.go({0, 0, 4});
  // Cid stands one node beside Bob, close enough to show that the potion works on the player it
  // hits and not on the surroundings.
  world.join("cid").go({1, 0, 4});
  bob.handle().obj_set_health(5);

  // The second angle tilts the view downwards, so 0.1 is a throw almost straight ahead at Bob,
  // four nodes away.
  ann.client().face(0, 0.1);
  ann.hold("pep:regen 2");
  ann.use();
  world.run_for(11s);
  EXPECT_EQ(bob.handle().obj_health(), 10);
  EXPECT_FALSE(world.mod<PlayerEffects>().has_effect_type("cid", "pepregen"));
  EXPECT_EQ(ann.wielded(), "pep:regen");
  // A thrown potion uses up its bottle, whereas a drunk one gives an empty bottle back.
  EXPECT_EQ(ann.count("vessels:glass_bottle"), 0);
}

TEST_F(PotionTest, APotionThatBreaksAtHerFeetSplashesTheThrower) {
  ann.client().face(0, std::numbers::pi / 2);
  ann.hold("pep:jumpplus");
  ann.use();
  world.run_for(1s);
  EXPECT_TRUE(ann.heard("default_break_glass"));
  EXPECT_EQ(factors().jump, 2.5);
}

TEST_F(PotionTest, AnAirPotionKeepsADiverBreathing) {
  ann.go({0, 0, 0});
  // Three nodes of water cover her from the feet to above the head, so without the potion 30
  // seconds would use up her air.
  world.fill({{0, 0, 0}, {0, 2, 0}}, "default:water_source");
  drink(ann, "pep:breath");
  world.run_for(30s);
  EXPECT_THAT(ann.handle().player_air(), testing::AnyOf(9, 10));
}

TEST_F(PotionTest, AutodigTakesTheTwoNodesAheadUnlessTheyAreProtected) {
  // One node is protected: the upper of the two nodes the potion would take in the column at x =
  // -1, z = 1.
  world.game().operations.position_protected = [](NodePos pos, std::string_view) { return pos == NodePos{-1, 1, 1}; };
  ann.go({0, 0, 0});
  world.fill({{-1, 0, 1}, {0, 2, 2}}, "default:stone");
  ann.client().face(0, 0);
  drink(ann, "pep:mole");
  world.run_for(1s);
  const auto column = [&](int x, int z) {
    return std::array{world.name_at({x, 0, z}), world.name_at({x, 1, z}), world.name_at({x, 2, z})};
  };
  // The nodes at foot and head height are dug, and the one above them stays.
  EXPECT_THAT(column(0, 1), ElementsAre("air", "air", "default:stone"));

  ann.client().face(std::numbers::pi / 4, 0);
  // Long enough for the second column to be dug and for the potion to run out, after which no
  // digger may remain registered.
  world.run_for(30s);
  EXPECT_THAT(column(-1, 1), ElementsAre("air", "default:stone", "default:stone"));
  EXPECT_TRUE(world.mod<Pep>().moles().empty());
}

TEST_F(PotionTest, OnlyInvisibilityOutlastsDeath) {
  drink(ann, "pep:invisible");
  drink(ann, "pep:nightvision");
  // Death ends the night vision, so the daylight is no longer forced, while the invisibility keeps
  // its display and its remaining time.
  ann.handle().obj_set_health(0);
  ann.client().request_respawn();
  EXPECT_FALSE(ann.handle().player_view().forced_daylight);
  EXPECT_TRUE(world.mod<Pep>().is_invisible(ann.handle()));
  EXPECT_EQ(ann.handle().obj_properties().ent_visual_scale, Vec2{});
  EXPECT_EQ(ann.hud("effect_pepinvisible")->hud_number, 0xF0BAFF);

  world.run_for(30.1s);
  EXPECT_FALSE(world.mod<Pep>().is_invisible(ann.handle()));
  EXPECT_EQ(ann.handle().obj_name_tag().tag_color.alpha, 255);
}

TEST_F(PotionTest, RestoredNightVisionHasItsOverlayAndRemovesNothingElse) {
  const auto overlays = [&] {
    return std::ranges::count_if(ann.client().hud_elements(),
                                 [](const auto& entry) { return entry.second.hud_text == "pep_dark.png"; });
  };
  // Counted before the potion, so that at the end the total tells whether the expiry took away an
  // element of some other mod.
  const std::size_t other_elements = ann.client().hud_elements().size();
  drink(ann, "pep:nightvision");
  ann.leave();
  world.join("ann");
  world.run_for(3s);
  // Two overlays would mean that the one from before the rejoin had been added to.
  EXPECT_EQ(overlays(), 1);
  EXPECT_EQ(ann.handle().player_view().forced_daylight, 1);

  world.run_for(60s);
  EXPECT_EQ(overlays(), 0);
  EXPECT_EQ(ann.client().hud_elements().size(), other_elements);
}

TEST(PotionUseTest, AClickableNodeAnswersFirstUnlessThePlayerSneaks) {
  int clicks = 0;
  const auto define_bell = [&](Game& game) {
    // The bell counts its clicks and returns an empty result. It answers both the attempt to drink
    // and the attempt to throw, so all three potions remain.
    game.items.define_node("bell:bell", {.handle_node_right_click = [&](auto&&...) {
                             ++clicks;
                             return PileResult{};
                           }});
  };
  TestWorld world({.mods = [&](ModLoader& mods) {
    load_all_mods(mods);
    mods.load("bell", define_bell);
  }});
  TestPlayer& ann = world.join("ann");
  const NodePos bell{0, 0, 2};
  world.put(bell, "bell:bell");
  ann.hold("pep:regen 3");

  ann.right_click(bell);
  ann.use(AimTarget::at_node(bell, bell.above()));
  EXPECT_EQ(ann.wielded(), "pep:regen 3");

  // Sneaking passes the node over: one potion is drunk and the count of clicks stays at 2.
  ann.client().hold_keys({.sneak = true});
  ann.right_click(bell);
  EXPECT_EQ(ann.wielded(), "pep:regen 2");
  EXPECT_EQ(clicks, 2);
}

TEST(PotionUseTest, CreativePlayersDrinkForFreeOnlyWhenAlone) {
  for (const bool multiplayer : {false, true}) {
    TestWorld world({.mods = load_all_mods, .settings = {{"creative_mode", "true"}}, .multiplayer = multiplayer});
    TestPlayer& ann = world.join("ann");
    drink(ann, "pep:regen");
    // Alone, the potion is kept and no bottle appears; with others in the world it is used up and
    // leaves its bottle, creative mode or not.
    EXPECT_EQ(ann.count("pep:regen"), multiplayer ? 0 : 1);
    EXPECT_EQ(ann.count("vessels:glass_bottle"), multiplayer ? 1 : 0);
  }
}

}  // namespace
}  // namespace terravox
