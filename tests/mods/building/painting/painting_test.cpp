/*
 * Tests paintings from the crafting grid to the wall and back to a dropped item. The fixture loads
 * default and dye first, because the paintings are defined with a reference to the dye mod.
 * Hanging stores the direction of the wall in param2, but whether a painting stays up depends on
 * the solid nodes beside it.
 */
#include "mods/building/painting/painting.hpp"

#include <gmock/gmock.h>

#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/dye/dye.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

class PaintingTest : public testing::Test {
 protected:
  static void load_mods(ModLoader& mods) {
    mods.load<DefaultMod>("default");
    auto& dye = mods.load<Dye>("dye");
    mods.load("painting", [&dye](Game& game) { define_paintings(game, dye); });
  }

  // With node_drop off, the dug stones are not left lying in the world, so the painting is the one
  // item the last test finds.
  TestWorld world{{.mods = load_mods, .settings = {{"node_drop", "false"}}}};
  TestPlayer& ann = world.join("ann");
  const NodePos wall = {1, 0, 0};
};

TEST_F(PaintingTest, ABlankPaintingTakesADyeAndHangsOnlyOnAWall) {
  constexpr char stick[] = "default:stick";
  constexpr char paper[] = "default:paper";
  EXPECT_EQ(ann.craft({stick, paper, stick, paper, paper, paper, stick, paper, stick}), "painting:painting");
  EXPECT_EQ(ann.craft({"dye:blue", "painting:painting"}), "painting:painting_blue");
  // A dye works on a blank painting; one that is coloured already gives no result.
  EXPECT_EQ(ann.craft({"dye:red", "painting:painting_blue"}), "");
  EXPECT_EQ(world.game().items.find_item("painting:painting_blue")->item_title, "Blue Painting");
  // Equal pointers show that both names lead to the same definition.
  EXPECT_EQ(world.game().items.find_item("painting:painting_1"),
            world.game().items.find_item("painting:painting_blue"));

  ann.place("painting:painting_blue", {0, 0, 0});
  EXPECT_EQ(world.name_at({0, 0, 0}), "air");
  // Nothing was placed, so the placing sound must not be heard yet. It comes once the stone is
  // there to hang on.
  EXPECT_FALSE(ann.heard("default_place_node_hard"));

  world.put(wall, "default:stone");
  ann.place("painting:painting_blue", {0, 0, 0}, wall);
  EXPECT_EQ(world.name_at({0, 0, 0}), "painting:painting_blue");
  EXPECT_EQ(world.map().read_node({0, 0, 0}).param2, wall_mount_from_direction({1, 0, 0}));
  EXPECT_TRUE(ann.heard("default_place_node_hard"));
}

TEST_F(PaintingTest, APaintingFallsWhenNothingSolidIsLeftBesideIt) {
  world.put(wall, "default:stone");
  world.put({0, 0, 1}, "default:stone");
  ann.place("painting:painting", {0, 0, 0}, wall);

  ann.hold("default:pick_steel");
  ASSERT_EQ(ann.dig(wall).refusal, std::nullopt);
  // The stone it hung on is gone, but the one at +z still counts as support, so the painting stays
  // until that is dug too.
  EXPECT_EQ(world.name_at({0, 0, 0}), "painting:painting");
  ASSERT_EQ(ann.dig({0, 0, 1}).refusal, std::nullopt);
  EXPECT_EQ(world.name_at({0, 0, 0}), "air");
  EXPECT_THAT(world.dropped_items(), ElementsAre("painting:painting"));
}

}  // namespace
}  // namespace terravox
