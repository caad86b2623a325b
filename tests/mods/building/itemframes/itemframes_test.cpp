/*
 * Exercises item frames from the click that hangs them to the dig that takes them down. A frame
 * keeps its item as text in the node's metadata while a separate entity shows it, so the tests
 * compare the two: one display while there is an item and none when it is gone. Items that leave a
 * frame are looked for among the dropped items in the world.
 */
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/load_order.hpp"
#include "mods/protocols/move_stoppers.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/entity.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view display_entity = "itemframes:item";
constexpr char worn_pick[] = "default:pick_steel 1 1000";

// Each test starts with an empty frame at (0, 0, 3), hung by Ann on the stone at its +x side. The
// other stone, at (-2, 0, 2), serves a frame that faces another way.
class ItemFrameTest : public testing::Test {
 protected:
  ItemFrameTest() {
    for (const NodePos wall : {NodePos{1, 0, 3}, NodePos{-2, 0, 2}}) world.put(wall, "default:stone");
    frame = hang({0, 0, 3}, {1, 0, 3});
  }

  /// Hangs a frame on the wall beside the cell.
  NodePos hang(NodePos pos, NodePos wall) {
    ann.hold("itemframes:frame");
    // The target names both the wall and the cell in front of it, which fixes the clicked face, so
    // the frame goes into pos.
    ann.client().right_click(AimTarget::at_node(wall, pos));
    return pos;
  }

  std::vector<ObjectHandle> displays() { return world.entities(display_entity); }
  // at(0) throws when there is no display, so tests assert the count before they call this.
  std::string shown() { return displays().at(0).obj_properties().ent_textures.at(0); }

  // The world is kept on disk so that a test can restart it and find its frame again.
  TestWorld world{{.mods = load_all_mods, .multiplayer = true, .on_disk = true}};
  TestPlayer& ann = world.join("ann");
  NodePos frame;
};

TEST_F(ItemFrameTest, AFramedToolKeepsItsWearAndOneDisplayAcrossARestart) {
  ASSERT_EQ(world.name_at(frame), "itemframes:frame");
  EXPECT_EQ(world.meta(frame, hover_text), "Item frame\nOwned by ann");

  ann.hold(worn_pick);
  ann.right_click(frame);
  EXPECT_EQ(ann.wielded(), "");
  ASSERT_THAT(displays(), SizeIs(1));
  EXPECT_EQ(shown(), "default:pick_steel");
  // A wall at +x turns the display three quarters of the way round, while a wall at +z leaves it
  // at 0.
  EXPECT_DOUBLE_EQ(displays().at(0).obj_heading(), 1.5 * std::numbers::pi);

  world.restart();
  world.join("ann");
  world.step();
  // The count after the restart catches both a display that was lost and a second one made beside
  // the saved one.
  ASSERT_THAT(displays(), SizeIs(1));
  EXPECT_EQ(shown(), "default:pick_steel");

  ann.hold("");
  ann.right_click(frame);
  // The pile text carries count and wear, so this also shows that the wear of 1000 came through
  // the frame and the restart.
  EXPECT_THAT(world.dropped_items(), ElementsAre(worn_pick));
  EXPECT_THAT(displays(), IsEmpty());
  EXPECT_EQ(world.meta(frame, "item"), "");
}

TEST_F(ItemFrameTest, ANewItemPushesTheOldOneOut) {
  ann.hold("default:torch");
  ann.right_click(frame);
  ann.hold("default:apple 5");
  // The frame takes one apple of the five and lets the torch drop. The display count stays at one.
  ann.right_click(frame);
  EXPECT_EQ(ann.wielded(), "default:apple 4");
  EXPECT_EQ(world.meta(frame, "item"), "default:apple");
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:torch"));
  ASSERT_THAT(displays(), SizeIs(1));
  EXPECT_EQ(shown(), "default:apple");
}

TEST_F(ItemFrameTest, HangsOnlyOnWallsAndTurnsItsItemToTheRoom) {
  world.put({0, 0, 8}, "default:chest");
  ann.hold("itemframes:frame");
  // This clicks the top of the chest. With a frame in hand that must neither place the frame there
  // nor open the chest's form.
  ann.client().right_click(AimTarget::at_node({0, 0, 8}, {0, 1, 8}));
  EXPECT_EQ(world.name_at({0, 1, 8}), "air");
  EXPECT_FALSE(ann.client().open_form());

  // On the wall at +z the display keeps the heading it was made with.
  const NodePos north = hang({-2, 0, 1}, {-2, 0, 2});
  ann.hold("default:apple");
  ann.right_click(north);
  const std::vector<ObjectHandle> shown_north = world.game().objects.nearby_objects(north.center(), 0.5);
  ASSERT_THAT(shown_north, SizeIs(1));
  EXPECT_DOUBLE_EQ(shown_north.at(0).obj_heading(), 0);
}

TEST_F(ItemFrameTest, DiggingDropsTheFrameAndItsItemOnce) {
  ann.hold("default:apple");
  ann.right_click(frame);
  ann.hold("");
  ann.dig(frame);
  EXPECT_EQ(world.name_at(frame), "air");
  // ElementsAre compares in order, so the apple has to drop before the frame does.
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:apple", "itemframes:frame"));
  EXPECT_THAT(displays(), IsEmpty());
}

TEST_F(ItemFrameTest, AProtectedFrameIsNeitherFilledNorDug) {
  // Ann owns the frame, yet protection still refuses her: owning it does not override the handler.
  world.game().operations.position_protected = [](NodePos, std::string_view name) { return name == "ann"; };
  ann.hold("default:apple");
  ann.right_click(frame);
  EXPECT_EQ(world.meta(frame, "item"), "");
  ann.dig(frame);
  EXPECT_EQ(world.name_at(frame), "itemframes:frame");
  // The empty handle means a dig with no player behind it, which has to be refused as well.
  EXPECT_FALSE(world.map().read_node(frame).definition()->check_can_dig(world.game(), frame, {}));
}

TEST_F(ItemFrameTest, ADisplayWithoutAnItemInItsDataShowsNothing) {
  // Spawned without data, the entity falls back to air both in its texture and in the data it
  // would save, and a line is logged.
  const ObjectHandle bare = world.game().objects.spawn_entity(frame.center(), display_entity);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare.obj_properties().ent_textures.at(0), "air");
  EXPECT_EQ(bare.obj_entity_table()->snapshot_static_data(), " ;air");
  EXPECT_TRUE(world.logged("names no item"));

  const ObjectHandle named = world.game().objects.spawn_entity(frame.center(), display_entity, " ;default:stone");
  EXPECT_EQ(named.obj_properties().ent_textures.at(0), "default:stone");
  // No frame hangs at (4, 0, 4), so the display does not stay and the handle is false.
  EXPECT_FALSE(world.game().objects.spawn_entity(NodePos{4, 0, 4}.center(), display_entity, " ;default:stone"));
}

TEST_F(ItemFrameTest, PistonsLeaveFramesWhereTheyHang) {
  const Node node = world.game().items.make_node("itemframes:frame");
  EXPECT_TRUE(world.mod<MoveStoppers>().is_mvps_stopper(node, {1, 0, 0}, {}, 0));
}

}  // namespace
}  // namespace terravox
