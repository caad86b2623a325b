/*
 * Throws snowballs down a short lane of dirt that ends in a stone wall, and checks where snow
 * lands, whom it hurts and when a snowball is used up. The fixture builds the lane, and the tests
 * count nodes in a box around it after the ball has had up to three seconds to fly.
 */
#include "builtin/game/operations.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

class SnowballTest : public MultiplayerContentTest {
 protected:
  SnowballTest() {
    world.fill({{-1, -1, 1}, {1, -1, 8}}, "default:dirt");
    world.fill({{-1, 0, 9}, {1, 3, 9}}, "default:stone");
  }

  void throw_at_wall() {
    // Two are held so that one left in the hand shows that a throw uses up exactly one.
    ann.hold("default:snowball 2");
    ann.client().face(0, 0);
    ann.use();
  }

  std::size_t count_nodes(std::string name) {
    return world.map().list_nodes_in_box({{-1, -1, 0}, {1, 3, 9}}, game.items.make_matcher({std::move(name)})).size();
  }
};

TEST_F(SnowballTest, LandsAsSnowThatCoversTheDirt) {
  throw_at_wall();
  EXPECT_EQ(ann.wielded(), "default:snowball");
  EXPECT_TRUE(ann.heard("throwing_sound"));

  ASSERT_TRUE(world.run_until([&] { return count_nodes("default:snow") == 1; }, 3s));
  EXPECT_EQ(count_nodes("default:dirt_with_snow"), 1);
}

TEST_F(SnowballTest, LeavesNoSnowOnProtectedGround) {
  // Only ann counts as kept out, and she is the thrower, so the protection check has to be made in
  // her name.
  game.operations.position_protected = [](NodePos, std::string_view name) { return name == "ann"; };
  throw_at_wall();
  world.run_for(3s);
  EXPECT_EQ(count_nodes("default:snow"), 0);
}

TEST_F(SnowballTest, StingsOnlyWhileItsThrowerIsThere) {
  TestPlayer& bob = world.join("bob");
  bob.go({0, 0, 4});
  throw_at_wall();
  world.run_for(3s);
  EXPECT_EQ(bob.handle().obj_health(), full_health - 1);

  // Clears the lane of snow from the first throw, so the single snow node counted at the end comes
  // from the second.
  world.fill({{-1, 0, 1}, {1, 0, 8}}, "air");
  throw_at_wall();
  // The thrower leaves while the ball is in flight: it still lands as snow, but bob loses no more
  // health.
  ann.leave();
  world.run_for(3s);
  EXPECT_EQ(bob.handle().obj_health(), full_health - 1);
  EXPECT_EQ(count_nodes("default:snow"), 1);
}

TEST_F(SnowballTest, IsFreeOnlyForALoneCreativePlayer) {
  for (const bool multiplayer : {false, true}) {
    TestWorld creative({.mods = load_base_world, .multiplayer = multiplayer});
    creative.game().operations.creative_for = [](std::string_view) { return true; };
    TestPlayer& thrower = creative.join("cleo");
    thrower.hold("default:snowball");
    thrower.use();
    // The right to create freely is granted in both worlds, yet with multiplayer on the only
    // snowball is used up.
    EXPECT_EQ(thrower.wielded(), multiplayer ? "" : "default:snowball");
  }
}

}  // namespace
}  // namespace terravox
