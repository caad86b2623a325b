/*
 * Checks how chests join into large ones, part again and keep their contents through digging,
 * rollback, protection and changes of format. Each half keeps its own list of 27 slots, and a
 * joined pair shows both lists in one form. Placing and removing go through the world or the
 * player, while exchange_node sets up states that ordinary placing would not give. The number of
 * container slots in the open form tells a single chest, 27, from a pair, 54.
 */
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/rollback/rollback.hpp"
#include "platform/server/settings.hpp"
#include "tests/mods/world/default/device_test.hpp"

namespace terravox {
namespace {

class ChestTest : public DeviceTest {
 protected:
  // Leaves out the lists of the viewing player, so the sum covers the chest alone, over both
  // inventories when it is joined.
  int chest_slots_in_open_form() {
    int slots = 0;
    for (const ParsedForm::List& list : anna.form().lists) {
      if (list.location != FormLocation(loc_viewer)) slots += list.slot_count;
    }
    return slots;
  }

  const NodePos pos{0, 0, 3};
  const NodePos east{1, 0, 3};
  const NodePos west{-1, 0, 3};
};

TEST_F(ChestTest, TwoChestsJoinAndPartAgainWithTheirContents) {
  constexpr char wood[] = "default:wood";
  EXPECT_EQ(anna.craft({wood, wood, wood, wood, "", wood, wood, wood, wood}), "default:chest");
  anna.place("default:chest", east);
  anna.right_click(east);
  EXPECT_TRUE(anna.heard("default_chest_open"));
  // Slot 26 is the last of the 27, so a list that is cut short when the chests join would show up
  // here.
  anna.put("default:cobble 9", east, "main", 26);
  anna.client().close_form();
  EXPECT_TRUE(anna.heard("default_chest_close"));

  anna.place("default:chest", pos);
  for (const NodePos half : {east, pos}) {
    anna.right_click(half);
    EXPECT_THAT(anna.form().labels, ElementsAre("Large Chest"));
    EXPECT_EQ(chest_slots_in_open_form(), 54);
  }
  EXPECT_TRUE(anna.put("default:flint", pos, "main"));
  EXPECT_TRUE(anna.put("default:cobble", east, "main"));

  dig_with("default:axe_steel", east);
  // The 9 and the 1 cobble lay in the dug half and come out; the flint belongs to the other half
  // and stays.
  EXPECT_EQ(count_loose("default:cobble"), 10);
  EXPECT_EQ(count_loose("default:flint"), 0);
  EXPECT_EQ(world.name_at(pos), "default:chest");
  EXPECT_EQ(world.meta(pos, hover_text), "Chest");
  EXPECT_EQ(world.slot(pos, "main"), "default:flint");
  // The form opened on this half before the digging was not opened again; it has to shrink by
  // itself.
  EXPECT_EQ(chest_slots_in_open_form(), 27);
}

TEST_F(ChestTest, ASnowballAimedAtAChestOpensItAndLeavesSnowOnIt) {
  anna.place("default:chest", pos);
  anna.place("default:snowball 2", pos.above());
  // One click does both: a ball is used up as snow on top, and the chest opens.
  EXPECT_EQ(world.name_at(pos.above()), "default:snow");
  EXPECT_EQ(anna.wielded(), "default:snowball");
  EXPECT_THAT(anna.form().labels, ElementsAre("Chest"));
}

TEST_F(ChestTest, ARollbackNeitherMakesNorDestroysTheirItems) {
  Rollback& rollback = world.game().platform.rollback;
  for (const NodePos half : {east, pos}) anna.place("default:chest", half);
  anna.right_click(pos);
  anna.put("default:cobble 9", east, "main");
  anna.put("default:flint 5", pos, "main");

  // Recording starts after the chests are filled, so the rollback has the digging and the taking
  // to undo, not the setup.
  world.game().settings.setting_put("enable_rollback_recording", "true");
  dig_with("default:axe_steel", east);
  anna.right_click(pos);
  EXPECT_TRUE(anna.take(pos, "main", 0, 3));
  EXPECT_TRUE(rollback.rollback_revert_actor("player:anna", 60).succeeded);
  // The chest comes back empty because its 9 cobble are already loose; filling it again would
  // double them. For the same reason the 3 flint taken are not returned, which leaves 2 of 5.
  EXPECT_EQ(count_loose("default:cobble"), 9);
  EXPECT_EQ(world.slot(east, "main"), "");
  EXPECT_EQ(world.slot(pos, "main"), "default:flint 2");
  for (const NodePos half : {east, pos}) {
    anna.right_click(half);
    EXPECT_EQ(chest_slots_in_open_form(), 54);
  }

  const NodePos filled = anna.place("default:chest", {0, 0, 1});
  anna.right_click(filled);
  anna.put("default:flint", filled, "main");
  // Undoing this placement would delete the chest together with the flint, so the rollback reports
  // failure and leaves it standing.
  EXPECT_FALSE(rollback.rollback_revert_actor("player:anna", 60).succeeded);
  EXPECT_EQ(world.slot(filled, "main"), "default:flint");
}

TEST_F(ChestTest, JoinsTheChestOnItsRightFirstAndTurnsIt) {
  const NodePos right_by_facing[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};
  for (int facing = 0; facing < 4; ++facing) {
    // Each facing gets its own height, so chests of earlier rounds are never side neighbours.
    const NodePos middle = pos.above(facing);
    const NodePos right = right_by_facing[facing];
    // 3 - facing never equals facing, so the right chest starts out turned the wrong way and must
    // be turned to join. The left one already matches, yet the right one is preferred.
    world.put(middle + right, "default:chest", 3 - facing);
    world.put(middle - right, "default:chest", facing);
    world.put(middle, "default:chest", facing);
    EXPECT_EQ(world.name_at(middle), "default:chest_left");
    EXPECT_EQ(world.name_at(middle + right), "default:chest_right");
    EXPECT_EQ(world.map().read_node(middle + right).param2, facing);
    EXPECT_EQ(world.name_at(middle - right), "default:chest");

    // Its neighbour is already half of a pair, so a further chest stays single.
    world.put(middle + right * 2, "default:chest", facing);
    EXPECT_EQ(world.name_at(middle + right * 2), "default:chest");
  }
}

TEST_F(ChestTest, AChestOnItsSideTouchesNoOther) {
  world.put(east, "default:chest");
  // Facings from 4 up lie on another axis; such a chest does not join its neighbour.
  world.put(pos, "default:chest", 4);
  EXPECT_EQ(world.meta(pos, hover_text), "Chest");

  // Builds a pair whose left half lies on its side. Removing that half must not part the other,
  // since the two do not count as neighbours.
  world.map().exchange_node(east, "default:chest_right");
  world.map().exchange_node(pos, "default:chest_left", 4);
  world.put(pos, "air");
  EXPECT_EQ(world.name_at(east), "default:chest_right");
}

TEST_F(ChestTest, BothHalvesOfAStampedPairGetTheirSlots) {
  world.map().exchange_node(pos, "default:chest");
  world.map().exchange_node(west, "default:chest");
  // The handler runs for one half alone and must give the other its name and slots as well.
  type_at(pos).handle_construct(world.game(), pos);
  EXPECT_EQ(world.name_at(west), "default:chest_left");
  EXPECT_EQ(inventory_at(west).inv_list_size("main"), 27);
  EXPECT_EQ(inventory_at(pos).inv_list_size("main"), 27);
}

TEST_F(ChestTest, AProtectedChestOpensButKeepsEverything) {
  world.put(pos, "default:chest");
  // Filled before protection begins, so that taking has something to refuse. Moving within the
  // chest is refused too.
  inventory_at(pos).inv_insert("main", world.pile("default:ruby"));
  protect_from_everyone(NodeArea::around(pos, 0));
  anna.right_click(pos);
  EXPECT_EQ(chest_slots_in_open_form(), 27);
  EXPECT_FALSE(anna.take(pos, "main"));
  EXPECT_FALSE(anna.put("default:flint", pos, "main", 1));
  EXPECT_FALSE(anna.client().move_items({pos, "main", 0}, {pos, "main", 1}));
}

TEST_F(ChestTest, ContainersOfAnOlderWorldGetTheCurrentForms) {
  const NodePos nodes[] = {pos, east, pos.above(), pos.above(2)};
  std::vector<std::string> current_forms;
  // All nodes are placed before any form is read, because the first chest gets its large form once
  // its neighbour stands. The third chest stays single and the shelf sits on top, at height 2.
  for (const NodePos node : nodes) world.put(node, node.y == 2 ? "default:bookshelf" : "default:chest");
  for (const NodePos node : nodes) {
    current_forms.push_back(world.meta(node, node_form));
    world.map().node_metadata_at(node).meta_put_text(node_form, "outdated");
    world.map().node_metadata_at(node).meta_put_text("version", "1");
  }

  for (std::size_t index = 0; index < std::size(nodes); ++index) {
    const Node node = world.map().read_node(nodes[index]);
    // Runs the matching load actions by hand, in place of loading the map again. They must restore
    // exactly the form a new container gets and raise the version to 2.
    for (const NodeLoadAction& action : world.game().platform.node_actions.node_load_action_list()) {
      if (std::ranges::count(action.match_nodes, node.name())) action.load_action_fn(world.game(), nodes[index], node);
    }
    EXPECT_EQ(world.meta(nodes[index], node_form), current_forms[index]) << node.name();
    EXPECT_EQ(world.meta(nodes[index], "version"), "2");
  }
}

}  // namespace
}  // namespace terravox
