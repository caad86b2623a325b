/*
 * Checks how the track picks the next rail for a cart, without moving one. `RailTrackTest` lays
 * small patterns and asks `get_rail_direction` through `choose`, giving the heading, the driver's
 * keys and the branch taken last. The path replay is tested separately at the end, from a start
 * node, a direction and a distance.
 */
#include "mods/mechanisms/carts/rail_track.hpp"

#include "tests/mods/mechanisms/carts/cart_world.hpp"

namespace terravox {
namespace {

constexpr RailDirection east{1, 0, 0};
constexpr RailDirection west_way{-1, 0, 0};
constexpr RailDirection north{0, 0, 1};
constexpr RailDirection south{0, 0, -1};
constexpr PlayerControls no_keys{};
constexpr PlayerControls left_key{.left = true};
constexpr PlayerControls right_key{.right = true};

class RailTrackTest : public CartTest {
 protected:
  // Absent controls mean something other than controls with no key pressed: they stand for a cart
  // without a driver's input, and the rules on closed branches differ between the two.
  RailChoice choose(NodePos pos, RailDirection dir, std::optional<PlayerControls> controls = {},
                    std::optional<RailSwitch> old_switch = {}) {
    return track().get_rail_direction(pos, dir, controls, old_switch, {});
  }

  /// Rails on the four sides of the origin, and at the origin itself.
  void lay_crossing() {
    lay({-1, 0, 0}, {1, 0, 0});
    lay({0, 0, -1}, {0, 0, 1});
  }
};

// On a tie, as in {2, 0, 2}, z wins over x. The climb is kept as a mere sign next to the chosen
// axis, and negative zero counts as no motion.
TEST(VelocityToDirTest, TakesTheLongerHorizontalAxisAndTheSignOfTheClimb) {
  EXPECT_EQ(velocity_to_dir({2, 0, 2}), (RailDirection{0, 0, 1}));
  EXPECT_EQ(velocity_to_dir({0, -3, 0}), (RailDirection{0, -1, 0}));
  EXPECT_EQ(velocity_to_dir({-5, 1, 2}), (RailDirection{-1, 1, 0}));
  EXPECT_EQ(velocity_to_dir({-0.0, 0, 0}), no_way);
}

TEST_F(RailTrackTest, ATJunctionSendsACartFromTheStemLeftAndOneAlongTheBarStraightOn) {
  lay({-1, 0, 0}, {1, 0, 0});
  world.put({0, 0, -1}, "carts:rail");
  // Heading north, there is no rail ahead at z = 1 and both ends of the bar are open; left, which
  // is west, is tried before right.
  EXPECT_EQ(choose({0, 0, 0}, north).direction, west_way);
  EXPECT_EQ(choose({0, 0, 0}, east).direction, east);
}

TEST_F(RailTrackTest, AKeyChoosesABranchThatIsClosedOnTheNextNodeEvenAsAFallback) {
  lay_crossing();
  const RailChoice turn = choose({0, 0, 0}, north, right_key, RailSwitch::none);
  EXPECT_EQ(turn.direction, east);
  EXPECT_EQ(turn.taken, RailSwitch::right);

  // The next node has only a rail to its right and one behind: the right is closed and nothing reverses.
  world.put({1, 0, -1}, "carts:rail");
  world.put({2, 0, 0}, "air");
  // With controls present, the right branch used on the last node is closed, so the cart stops.
  // Without controls the same old switch closes nothing, and the cart turns right, which is south
  // for a cart heading east.
  EXPECT_EQ(choose({1, 0, 0}, east, no_keys, RailSwitch::right).direction, no_way);
  EXPECT_EQ(choose({1, 0, 0}, east, std::nullopt, RailSwitch::right).direction, south);
}

TEST_F(RailTrackTest, OnASlopeStraightOnComesBeforeTheKeys) {
  lay_crossing();
  world.put({0, 1, 1}, "carts:rail");
  world.put({0, 0, 1}, "air");
  const RailDirection climbing{0, 1, 1};
  EXPECT_EQ(choose({0, 0, 0}, climbing, left_key).direction, climbing);
  EXPECT_EQ(choose({0, 0, 0}, climbing, left_key).taken, std::nullopt);
  // On the level the key wins.
  EXPECT_EQ(choose({0, 0, 0}, north, left_key).direction, west_way);
}

// The left rail one node higher is ignored even though the key asks for it and there is no other
// way. Once a rail lies one node lower on that side, the cart takes it.
TEST_F(RailTrackTest, SidesAreTakenLevelOrFallingButNeverRising) {
  world.put({0, 0, 0}, "carts:rail");
  world.put({-1, 1, 0}, "carts:rail");
  EXPECT_EQ(choose({0, 0, 0}, north, left_key).direction, no_way);
  world.put({-1, -1, 0}, "carts:rail");
  EXPECT_EQ(choose({0, 0, 0}, north, left_key).direction, (RailDirection{-1, -1, 0}));
}

// Any switch value closes the way back, even `none`; the value has to be absent for the cart to
// turn round.
TEST_F(RailTrackTest, OnlyACartWithoutASwitchReversesAtADeadEnd) {
  lay({0, 0, -1}, {0, 0, 0});
  EXPECT_EQ(choose({0, 0, 0}, north, std::nullopt, RailSwitch::none).direction, no_way);
  EXPECT_EQ(choose({0, 0, 0}, north).direction, south);
}

TEST_F(RailTrackTest, ARailOfAnotherTypeIsNoRail) {
  world.put({1, 0, 0}, "carts:rail");
  const int rail_type = world.map().read_node({1, 0, 0}).rating(rail_type_group);
  EXPECT_NE(rail_type, 0);
  EXPECT_TRUE(track().is_rail({1, 0, 0}, rail_type));
  // A number one higher belongs to no rail at this place, so the type has to match exactly.
  // Without a type, being a rail is enough.
  EXPECT_FALSE(track().is_rail({1, 0, 0}, rail_type + 1));
  EXPECT_FALSE(track().is_rail({0, 0, 0}));
}

// Even a distance of 0.2 replays one node, and 7.5 is cut to three. If the replay meets the
// expected position, here {2, 0, 0}, there is nothing to correct and the result is empty.
TEST_F(RailTrackTest, ThePathReplayFollowsTheTrackForUpToThreeNodes) {
  lay({0, 0, 0}, {10, 0, 0});
  // Where the cart should be, when it is not where the track leads.
  const Vec3 off_track{5, 0, 3};
  EXPECT_EQ(track().pathfinder(off_track, {0, 0, 0}, east, 0.2, {}, {}, {})->pos, (NodePos{1, 0, 0}));
  EXPECT_EQ(track().pathfinder(off_track, {0, 0, 0}, east, 7.5, {}, {}, {})->pos, (NodePos{3, 0, 0}));
  EXPECT_EQ(track().pathfinder({2, 0, 0}, {0, 0, 0}, east, 7.5, {}, {}, {}), std::nullopt);

  const auto end = track().pathfinder(off_track, {9, 0, 0}, east, 7.5, {}, {}, {});
  EXPECT_EQ(end->pos, (NodePos{10, 0, 0}));
  // The last rail ends the replay early, and the cart is told to stop there, not to turn back.
  EXPECT_EQ(end->direction, no_way);
}

}  // namespace
}  // namespace terravox
