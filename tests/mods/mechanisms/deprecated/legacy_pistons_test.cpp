/*
 * Checks the conversion of pistons that had "up" or "down" in their name into pistons with one
 * name and a facing. The first test covers the six ways for both kinds, the second the names and
 * the input that must be left alone.
 */
#include "mods/mechanisms/deprecated/legacy_pistons.hpp"

#include <gmock/gmock.h>

#include "builtin/game/interaction/facing.hpp"

namespace terravox {
namespace {

/// What a current piston of that facing pushes towards.
NodePos front_of(int facing) {
  // A piston pushes against its facing direction. Facing 4 has the direction {0, -1, 0}, so it
  // pushes up.
  return -*direction_from_facing(facing);
}

TEST(LegacyPistonTest, EachStoredWayBecomesTheFacingThatPushesTheSameWay) {
  struct Way {
    int group;
    int up_facing;
    int down_facing;
    NodePos up_pushes;
  };
  // The down piston of a group pushes opposite to the up piston, which is why groups 0 and 5 hold
  // the same two facings, 4 and 8, swapped.
  const Way ways[] = {
      {0, 4, 8, {0, 1, 0}}, {1, 2, 0, {0, 0, 1}},  {2, 0, 2, {0, 0, -1}},
      {3, 3, 1, {1, 0, 0}}, {4, 1, 3, {-1, 0, 0}}, {5, 8, 4, {0, -1, 0}},
  };
  for (const auto& [group, up_facing, down_facing, up_pushes] : ways) {
    // Any of the four values of a group tells the same way.
    const int param2 = group * 4 + 3;
    const auto up = upgraded_legacy_piston("voltics_pistons:piston_up_normal_off", param2);
    const auto down = upgraded_legacy_piston("voltics_pistons:piston_down_normal_off", param2);
    ASSERT_TRUE(up && down) << group;
    EXPECT_EQ(up->facing, up_facing) << group;
    EXPECT_EQ(down->facing, down_facing) << group;
    EXPECT_EQ(front_of(up->facing), up_pushes) << group;
    EXPECT_EQ(front_of(down->facing), -up_pushes) << group;
  }
}

TEST(LegacyPistonTest, TheNameLosesItsWayAndOtherNodesOrWaysAreLeftAlone) {
  EXPECT_EQ(upgraded_legacy_piston("voltics_pistons:piston_up_sticky_on", 0)->name, "voltics_pistons:piston_sticky_on");
  EXPECT_EQ(upgraded_legacy_piston("voltics_pistons:piston_down_pusher_normal", 0)->name,
            "voltics_pistons:piston_pusher_normal");

  // Six groups of four values end at 23, so 24 is the first value that names no way.
  EXPECT_FALSE(upgraded_legacy_piston("voltics_pistons:piston_up_normal_off", 24));
  EXPECT_FALSE(upgraded_legacy_piston("voltics_pistons:piston_normal_off", 0));
  EXPECT_FALSE(upgraded_legacy_piston("default:stone", 0));
}

}  // namespace
}  // namespace terravox
