/*
 * Checks the survival inventory page: the buttons that lead to other mods, the split slot that
 * halves a pile, and the crafting grid. Most tests run with pages built by the server and by the
 * client. The split slot is a detached inventory named after its player, so much of the work is
 * following one pile through leaving, restart and crash, and counting that nothing is lost or
 * doubled.
 */
#include "builtin/game/operations.hpp"
#include "platform/server/server.hpp"
#include "tests/mods/player/inventory/page_test.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SurvivalPageTest : public PageTest {};

TEST_P(SurvivalPageTest, ItsButtonsReachTheOtherMods) {
  EXPECT_EQ(ann.client().open_form()->origin, GetParam() ? FormOrigin::local : FormOrigin::inventory);
  // These numbers are out of range, malformed or have no button to answer them. The page is opened
  // again after each press so that the next one is sent from it too.
  for (const char* forged : {"btn_api_2", "btn_api_0", "btn_api_99", "btn_api_1e99", "btn_api_"}) {
    ann.press(forged);
    ann.client().open_inventory();
  }
  // The message channel must refuse anything but a whole number in range: even "3" as a string, or
  // 3 inside a list, does not count as button 3.
  for (const Value& forged : {Value(3.5), Value(1e300), Value(-1), Value("3"), Value::list({3}), Value()}) {
    ann.client().send_server_message("inventory:button", forged);
  }
  world.step();
  EXPECT_THAT(ann.chat(), IsEmpty());

  // Button 3 remembers the place where Ann stands and button 4 brings her back there, so x must be
  // 0 again after the walk to 9.
  ann.press("btn_api_3");
  ann.go({9, 0, 0});
  ann.client().open_inventory();
  ann.press("btn_api_4");
  world.step();
  EXPECT_THAT(ann.chat(), Contains(HasSubstr("Teleported to Home!")));
  EXPECT_EQ(nearest_node(ann.handle().obj_position()).x, 0);

  ann.client().open_inventory();
  ann.press("btn_api_1");
  EXPECT_NE(ann.form().find_button("female"), nullptr);
}

TEST_P(SurvivalPageTest, TheSplitSlotTakesHalfAndGivesItBackWhenThePlayerGoes) {
  const std::string split = "ann_split";
  // Half of a single apple rounds down to nothing, so the put is refused. Of 5 dirt the slot takes
  // 2, and 3 stay in main.
  EXPECT_FALSE(ann.put("default:apple", split, "main"));
  ASSERT_TRUE(ann.put("default:dirt 5", split, "main"));
  EXPECT_EQ(ann.count("default:dirt"), 3);

  ann.leave();
  join_and_open();
  EXPECT_EQ(ann.count("default:dirt"), 5);

  ASSERT_TRUE(ann.put("default:sand 8", split, "main"));
  // Here the player is still in the game when the world stops, so the 4 sand in the slot have to
  // come back by way of the restart.
  world.restart();
  join_and_open();
  EXPECT_EQ(ann.count("default:sand"), 8);
}

TEST_P(SurvivalPageTest, WhatIsInTheSplitSlotAtShutdownIsDroppedWhenThereIsNoRoom) {
  ASSERT_TRUE(ann.put("default:sand 8", std::string("ann_split"), "main"));
  // This overwrites the 4 sand left in main and fills all 36 slots, so the other 4, from the split
  // slot, have nowhere to go and are dropped.
  ann.inventory().inv_replace_list("main", std::vector(36, world.pile("default:dirt 64")));
  world.restart();
  join_and_open();
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:sand 4"));
}

TEST_P(SurvivalPageTest, WhatTheSplitSlotHeldAtTheLastCheckpointComesBackOnceAfterACrash) {
  const auto crash_after_checkpoint = [&] {
    world.game().server.checkpoint();
    world.crash_and_restart();
    join_and_open();
  };
  ASSERT_TRUE(ann.put("default:sand 8", std::string("ann_split"), "main"));
  crash_after_checkpoint();
  EXPECT_EQ(ann.count("default:sand"), 8);
  // Neither a later crash nor one after the player left hands it back again.
  crash_after_checkpoint();
  EXPECT_EQ(ann.count("default:sand"), 8);
  ASSERT_TRUE(ann.put("default:sand 8", std::string("ann_split"), "main"));
  ann.leave();
  crash_after_checkpoint();
  // The 8 from before plus this 8. The slot's 4 went back when Ann left; handing them out again
  // after the crash would make 20.
  EXPECT_EQ(ann.count("default:sand"), 16);
}

INSTANTIATE_TEST_SUITE_P(, SurvivalPageTest, testing::Bool(), page_builder_name);

TEST(SplitSlotTest, OnlyItsOwnerUsesIt) {
  TestWorld world({.mods = load_all_mods, .multiplayer = true});
  const std::string split = "ann_split";
  // Ann's slot now holds 2 dirt, so Bob's take fails although there is something to take.
  ASSERT_TRUE(world.join("ann").put("default:dirt 4", split, "main"));
  TestPlayer& bob = world.join("bob");
  EXPECT_FALSE(bob.put("default:dirt 4", split, "main"));
  EXPECT_FALSE(bob.take(split, "main"));
}

TEST(SurvivalGridTest, ClosingThrowsItOutAndAnyOtherSubmissionHandsItBack) {
  TestWorld world({.mods = load_all_mods});
  TestPlayer& ann = world.join("ann");
  ann.client().open_inventory();
  ann.put("default:dirt 3", ann.handle().id(), "craft", 8);
  // Opening the craft guide is a submission other than closing, so the dirt returns from the grid
  // to main.
  ann.press("craftguide");
  EXPECT_EQ(ann.count("default:dirt"), 3);
  EXPECT_THAT(world.dropped_items(), IsEmpty());

  ann.press("close");
  ann.put("default:sand 2", ann.handle().id(), "craft", 1);
  ann.client().close_form();
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:sand 2"));

  // This drop function does nothing and reports nothing taken. The gravel must then stay in the
  // grid instead of vanishing.
  world.game().operations.drop_item_stack = [](ItemPile&, PlayerHandle, Vec3) { return PileResult(); };
  ann.client().open_inventory();
  ann.put("default:gravel", ann.handle().id(), "craft", 1);
  ann.client().close_form();
  EXPECT_EQ(ann.slot("craft", 1), "default:gravel") << "what cannot be dropped stays";
}

}  // namespace
}  // namespace terravox
