/*
 * Checks when butterflies show, hide and may be placed, by setting the light, letting the world
 * run and reading back node names. The shown and the hidden butterfly are two different nodes, and
 * a node timer swaps one for the other in the same cell. Placing by hand starts that timer, while
 * a node put straight into the map has it armed by the test.
 */
#include "tests/mods/nature/butterflies/creatures_test.hpp"

namespace terravox {
namespace {

constexpr char white[] = "butterflies:butterfly_white";
constexpr char hidden_white[] = "butterflies:hidden_butterfly_white";

class ButterflyTest : public CreatureTest {};

TEST_F(ButterflyTest, HidesASecondAfterItIsPlacedInTheDarkAndShowsAgainByDay) {
  make_night();
  ann.place(white, meadow);
  EXPECT_EQ(world.name_at(meadow), white);
  EXPECT_EQ(ann.wielded(), "");

  world.run_for(1.5s);
  EXPECT_EQ(world.name_at(meadow), hidden_white);
  EXPECT_EQ(timer_at(meadow).timer_timeout(), 30);

  game.clock.set_day_fraction(0.5);
  // The butterfly hid about one second after placing, so its 30 second timer ends near second 31.
  // At 26.5 it is still hidden in spite of daylight; at 32.5 it shows.
  world.run_for(25s);
  EXPECT_EQ(world.name_at(meadow), hidden_white);
  world.run_for(6s);
  EXPECT_EQ(world.name_at(meadow), white);
  EXPECT_TRUE(timer_at(meadow).timer_is_armed());
}

TEST_F(ButterflyTest, AtLightElevenButterfliesAndFirefliesBothShow) {
  build_dark_room({{4, 0, 0}, {8, 0, 0}});
  // Light drops by one per cell: 11 at x 5 and 7, 10 at x 4, which is already too dark for a
  // butterfly.
  world.put({6, 0, 0}, "default:torch");
  const struct {
    std::string_view creature;
    NodePos pos;
    int light;
    std::string_view shown;
  } cases[] = {
      {white, {5, 0, 0}, 11, white},
      {"fireflies:firefly", {7, 0, 0}, 11, "fireflies:firefly"},
      {white, {4, 0, 0}, 10, hidden_white},
  };
  for (const auto& creature : cases) {
    world.put(creature.pos, creature.creature);
    timer_at(creature.pos).timer_arm(1);
  }
  world.run_for(1.5s);
  for (const auto& creature : cases) {
    EXPECT_EQ(world.map().node_light_level(creature.pos), creature.light);
    EXPECT_EQ(world.name_at(creature.pos), creature.shown) << creature.light;
  }
}

TEST_F(ButterflyTest, GoesOnlyIntoAFreeCellOutsideProtectedAreas) {
  const struct {
    std::string_view case_name;
    std::function<void()> prepare;
  } refusals[] = {
      {"occupied cell", [&] { world.put(meadow, "default:grass"); }},
      {"protected cell",
       [&] {
         protect_from_everyone({meadow, meadow});
       }},
      {"protected pointed node",
       [&] {
         protect_from_everyone({meadow.below(), meadow.below()});
       }},
  };
  for (const auto& refusal : refusals) {
    world.put(meadow, "air");
    // Lifts the protection left by the previous case.
    game.operations.position_protected = [](NodePos, std::string_view) { return false; };
    refusal.prepare();
    const std::string before = world.name_at(meadow);

    // Creative mode is not what saves the item here: a successful placing takes it even then.
    make_everyone_creative();
    ann.place(white, meadow);
    EXPECT_EQ(world.name_at(meadow), before) << refusal.case_name;
    EXPECT_EQ(ann.wielded(), white) << refusal.case_name;
  }
}

TEST_F(ButterflyTest, PlacingTakesTheItemInCreativeModeToo) {
  make_everyone_creative();
  ann.place(white, meadow);
  EXPECT_EQ(world.name_at(meadow), white);
  EXPECT_EQ(ann.wielded(), "");
}

TEST_F(ButterflyTest, AHiddenOneCannotBePointedAtAndGivesWayToNothing) {
  world.put(meadow, hidden_white);
  EXPECT_FALSE(ann.dig(meadow));
  ann.place("default:dirt", meadow);
  EXPECT_EQ(world.name_at(meadow), hidden_white);
}

}  // namespace
}  // namespace terravox
