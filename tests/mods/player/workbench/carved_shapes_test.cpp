/*
 * Checks which blocks can be cut into shapes, what a shape inherits from its block, how punches
 * tip a placed shape, and that shapes outlast a restart. The fixture loads the real mods and then
 * a mod of odd blocks, each with a trait that may rule out cutting. The tests look up the
 * resulting node definitions by name or act through a player at a bench.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/interaction/node_drops.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/load_order.hpp"
#include "mods/player/workbench/workbench.hpp"
#include "mods/protocols/circuit_spec.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

// Apart from the lamp, each block strays from a plain one in a single trait, so a wrong entry in
// the cut list points at the rule that failed.
void define_odd_blocks(Game& game) {
  const auto define = [&](std::string_view name, NodeTypeDef block) {
    if (block.face_textures.empty()) block.face_textures = {"odd.png"};
    game.items.define_node(name, std::move(block));
  };
  // Ratings come in pairs because the number matters: 1 in this group keeps a block from being
  // cut, 2 does not.
  define("odd:hidden", {.item = {.group_ratings = {{"not_in_creative_inventory", 1}}}});
  define("odd:half_hidden", {.item = {.group_ratings = {{"not_in_creative_inventory", 2}}}});
  define("odd:tough", {.item = {.group_ratings = {{"not_cuttable", 1}}}});
  define("odd:tougher", {.item = {.group_ratings = {{"not_cuttable", 2}}}});
  // A rating of 0 in this group is still enough to rule the block out.
  define("odd:stained", {.item = {.group_ratings = {{"colorglass", 0}}}});
  define("odd:wired", {.item = {.extensions = Extensions::of(CircuitSpec{})}});
  define("odd:animated", {.face_textures = {Tile("odd.png", {})}});
  define("odd:plant", {.render_style = RenderStyle::plant_shape});
  define("odd:box", {.handle_inventory_put = [](auto&&...) {}});
  define("odd:button", {.handle_node_right_click = [](auto&&...) { return PileResult(); }});
  // Framed glass may be cut, unlike the plant shape above. Two textures, an odd light value and an
  // empty yield make each inherited property show up in the shape.
  define("odd:lamp", {.render_style = RenderStyle::framed_glass_shape,
                      .face_textures = {"frame.png", "pane.png"},
                      .light_emission = 13,
                      .dig_yield = ""});
}

class CarvedShapesTest : public testing::Test {
 protected:
  const NodeTypeDef& node(std::string_view name) { return *world.game().items.find_node(name); }

  // The odd blocks load after all other mods, so shapes must also be made for nodes that are
  // defined late.
  TestWorld world{{.mods =
                       [](ModLoader& mods) {
                         load_all_mods(mods);
                         mods.load("odd", define_odd_blocks);
                       },
                   .multiplayer = true}};
};

TEST_F(CarvedShapesTest, OnlyPlainBlocksAreCut) {
  std::vector<std::string> cut;
  std::ranges::copy_if(world.mod<Workbench>().nodes(), std::back_inserter(cut),
                       [](const std::string& name) { return name.starts_with("odd:"); });
  // The names come sorted, not in the order of definition, where tougher stands before lamp.
  EXPECT_THAT(cut, ElementsAre("odd:half_hidden", "odd:lamp", "odd:tougher"));

  TestPlayer& ann = world.join("ann");
  const NodePos bench = ann.place("workbench:workbench", {0, 0, 2});
  // A rating of 2 lets the shapes exist, yet the bench still refuses the block itself.
  EXPECT_FALSE(ann.put("odd:tougher", bench, "craft"));
}

TEST_F(CarvedShapesTest, ShapesTakeAfterTheirBlock) {
  const NodeTypeDef& slab = node("stairs:slab_default_stone");
  EXPECT_EQ(slab.item.item_title, "Stone Slab");
  EXPECT_THAT(slab.shape_boxes->fixed_boxes, ElementsAre(Box(-0.5, -0.5, -0.5, 0.5, 0, 0.5)));
  EXPECT_TRUE(slab.item.group_ratings.has("cracky"));
  EXPECT_TRUE(slab.item.group_ratings.has("stairs"));
  // Groups are passed on selectively: cracky stays, stone is dropped and stairs is added.
  EXPECT_FALSE(slab.item.group_ratings.has("stone"));
  EXPECT_THAT(node_drop_list(world.game(), "stairs:slab_default_stone"),
              ElementsAre(world.pile("stairs:slab_default_stone")));

  const NodeTypeDef& slope = node("stairs:slope_odd_lamp");
  EXPECT_EQ(slope.face_textures.size(), 1);
  // Half of the lamp's 13, kept as a fraction.
  EXPECT_EQ(slope.light_emission, 6.5);
  EXPECT_THAT(node_drop_list(world.game(), "stairs:slope_odd_lamp"), testing::IsEmpty());
  // Three steps stand in for the slope. All edges are multiples of 1/16, which floating point
  // holds exactly, so comparing for equality works.
  EXPECT_THAT(slope.collide_boxes->fixed_boxes,
              ElementsAre(Box(-0.5, -0.5, -0.5, 0.5, -0.1875, 0.5), Box(-0.5, -0.1875, -0.1875, 0.5, 0.1875, 0.5),
                          Box(-0.5, 0.1875, 0.1875, 0.5, 0.5, 0.5)));
}

TEST_F(CarvedShapesTest, SneakPunchesTipAShapeThroughAllSixAxes) {
  TestPlayer& ann = world.join("ann");
  const NodePos stair{0, 0, 2};
  world.put(stair, "stairs:stair_default_stone", 2);
  const auto punch = [&](double yaw, int times) {
    std::vector<int> bytes;
    for (int count = 0; count < times; ++count) {
      ann.client().face(yaw, 0);
      ann.punch(stair);
      bytes.push_back(world.map().read_node(stair).param2);
    }
    return bytes;
  };

  EXPECT_THAT(punch(0, 1), ElementsAre(2));
  ann.client().hold_keys({.sneak = true});
  // The byte is axis times 4 plus a turn. Each punch moves to the next axis, and the view
  // direction sets the turn: 13 is axis 3 with turn 1, and after axis 5 (20) comes axis 0.
  EXPECT_THAT(punch(0.9, 6), ElementsAre(4, 8, 13, 17, 20, 0));
  ann.client().hold_keys({.ctl_special = true});
  EXPECT_THAT(punch(4.9, 6), ElementsAre(4, 8, 15, 19, 23, 3));

  world.game().operations.position_protected = [](NodePos, std::string_view) { return true; };
  // On a protected position the punch changes nothing, so the 3 from the last run stays.
  EXPECT_THAT(punch(0, 1), ElementsAre(3));
}

TEST(StoredShapesTest, ShapesSurviveARestartAlthoughTheyAreDefinedLate) {
  TestWorld world({.mods = load_all_mods, .multiplayer = true, .on_disk = true});
  const NodePos slab = world.join("ann").place("stairs:slab_default_stone 2", {0, 0, 2});

  world.restart();
  TestPlayer& ann = world.join("ann");
  EXPECT_EQ(world.name_at(slab), "stairs:slab_default_stone");
  EXPECT_EQ(world.map().node_light_level(slab), sunlight_level);
  // One of the two slabs was placed; the other is still in hand and must resolve to a known item
  // after the restart.
  EXPECT_TRUE(ann.handle().player_wielded_pile().pile_is_registered());
}

}  // namespace
}  // namespace terravox
