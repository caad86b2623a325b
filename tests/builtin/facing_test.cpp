/*
 * Checks the conversions between directions and the numbers that store a node's orientation, the
 * colour bits that share such a number, and the text that describes a cube image.
 */
#include "builtin/game/interaction/facing.hpp"

#include <gtest/gtest.h>

#include "builtin/game/items/cube_image.hpp"
#include "builtin/game/items/item_colors.hpp"

namespace terravox {
namespace {

TEST(Facing, DirectionsGiveFacingsAndMountings) {
  struct Case {
    Vec3 direction;
    int horizontal;
    int of_six;
    int mount;
  };
  // A tie goes to z before x, and to the sides before up or down: (1, 1, 0) counts as x. Only
  // where y is largest does `of_six` differ from `horizontal`.
  const Case cases[] = {
      {{0, 0, 0}, 0, 0, 4},      {{1, 0, 1}, 0, 0, 4},    {{1, 1, 0}, 1, 1, 2},      {{-2, 0, 1}, 3, 3, 3},
      {{0, 0, -1}, 2, 2, 5},     {{0, -1, 0.2}, 0, 4, 1}, {{0, -1, -0.2}, 2, 10, 1}, {{0.2, -1, 0}, 1, 13, 1},
      {{-0.2, -1, 0}, 3, 19, 1}, {{0, 1, 0.2}, 0, 8, 0},  {{0, 1, -0.2}, 2, 6, 0},   {{0.2, 1, 0}, 1, 17, 0},
      {{-0.2, 1, 0}, 3, 15, 0},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(&entry - cases);
    EXPECT_EQ(facing_from_direction(entry.direction), entry.horizontal);
    EXPECT_EQ(facing_from_direction(entry.direction, FacingDirections::all_six), entry.of_six);
    EXPECT_EQ(wall_mount_from_direction(entry.direction), entry.mount);
  }
  // The height is ignored: 3 and -4 have length 5, which gives 0.6 and -0.8.
  EXPECT_NEAR(vector::distance(direction_from_yaw(yaw_from_direction({3, 9, -4})), {0.6, 0, -0.8}), 0, 1e-12);
}

TEST(Facing, ColourBitsAreKeptApartFromTheOrientation) {
  // 33 is 32 + 1, and the low five bits, here 1, hold the facing. Only 0 to 23 are facings, so 24
  // gives none.
  EXPECT_EQ(direction_from_facing(33), (NodePos{1, 0, 0}));
  EXPECT_EQ(direction_from_facing(24), std::nullopt);
  EXPECT_EQ(direction_from_wall_mount(9), (NodePos{0, -1, 0}));
  EXPECT_EQ(direction_from_wall_mount(6), std::nullopt);
  // 77 is 64 + 8 + 5: a facing takes the low five bits and leaves 64, a wall mounting the low
  // three and leaves 72.
  EXPECT_EQ(param2_color_bits(77, Param2Mode::colored_facing), 64);
  EXPECT_EQ(param2_color_bits(77, Param2Mode::colored_wall_facing), 72);
  EXPECT_EQ(param2_color_bits(77, Param2Mode::palette_color), 77);
  EXPECT_EQ(param2_color_bits(77, Param2Mode::turn_facing), std::nullopt);
}

TEST(CubeImage, RepeatsTheTopAndEscapesOverlays) {
  EXPECT_EQ(cube_image_spec("a^b", "c"), "[inventorycube{a&b{c{a&b");
}

}  // namespace
}  // namespace terravox
