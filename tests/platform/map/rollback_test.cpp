/*
 * Checks who-changed-what recording through a whole test world, and the stored form of its journal
 * on its own. Changes made inside an actor scope become entries, which can be listed by place and
 * age or undone for one actor. The fixture keeps its world on disk, so a test can restart between
 * a change and its reversal and thereby cover saving and loading too. Two tests write the
 * journal's records by hand to reach states that normal play would hardly give.
 */
#include "platform/map/rollback/rollback.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "platform/map/rollback/change_journal.hpp"
#include "platform/server/settings.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

class RollbackTest : public testing::Test {
 protected:
  Rollback& rollback() { return world.game().platform.rollback; }

  // The scope lives until the function returns, so the put falls inside it and is booked to the
  // player; history() then shows the actor as "player:ann". A bare world.put() has no such scope.
  void put_as(std::string_view player, NodePos pos, std::string_view name) {
    const Rollback::ActorScope scope(rollback(), player);
    world.put(pos, name);
  }

  // Turns each action into a line such as "player:ann air>fixture:dirt", in the order received.
  // Call it only while recording is on: otherwise there is no result and value() throws.
  std::vector<std::string> history(NodePos pos, int range, double seconds, int limit) {
    std::vector<std::string> lines;
    const auto actions = rollback().rollback_actions_at(pos, range, seconds, limit);
    for (const RollbackAction& action : actions.value()) {
      lines.push_back(fmt::format("{} {}>{}", action.actor, action.old_node.name(), action.new_node.name()));
    }
    return lines;
  }

  TestWorld world{{.mods = load_fixture_mod, .settings = {{"enable_rollback_recording", "true"}}, .on_disk = true}};
};

TEST_F(RollbackTest, ListsWhatPlayersDidNewestFirst) {
  using Lines = std::vector<std::string>;
  put_as("ann", {0, 0, 0}, "fixture:dirt");
  world.run_for(5s);
  put_as("bob", {1, 0, 0}, "fixture:glass");
  // This change has no actor, so none of the lists below may show it, although it is the latest
  // one at the origin.
  world.put({0, 0, 0}, "air");

  // Bob's node lies one step from the origin and Ann's change is over five seconds old. So range 0
  // drops Bob's line, a window of 2 seconds drops Ann's, and a limit of 1 keeps the newest.
  EXPECT_EQ(history({}, 1, 60, 5), (Lines{"player:bob air>fixture:glass", "player:ann air>fixture:dirt"}));
  EXPECT_EQ(history({}, 0, 60, 5), Lines{"player:ann air>fixture:dirt"});
  EXPECT_EQ(history({}, 1, 2, 5), Lines{"player:bob air>fixture:glass"});
  EXPECT_EQ(history({}, 1, 60, 1), Lines{"player:bob air>fixture:glass"});
}

TEST_F(RollbackTest, RecordsNothingWhileItIsOff) {
  world.game().settings.setting_put("enable_rollback_recording", "false");
  put_as("ann", {}, "fixture:dirt");
  EXPECT_FALSE(rollback().rollback_actions_at({}, 0, 60, 5));

  // Listing works again without a restart, and the change made in between has not been caught up
  // on.
  world.game().settings.setting_put("enable_rollback_recording", "true");
  EXPECT_TRUE(history({}, 0, 60, 5).empty());
}

TEST_F(RollbackTest, RestoresNodesWithEmptyListsAndTheirTimersAfterARestartAndOnlyOnce) {
  const NodePos chest{0, 0, 0};
  world.put(chest, "fixture:chest", 2);
  world.map().node_metadata_at(chest).meta_node_inventory().inv_set_slot("main", 0, world.pile("fixture:dirt 5"));
  world.map().node_timer_at(chest).timer_arm(30);
  put_as("ann", chest, "air");
  // The wall is 21 by 15 by 2 nodes, 630 changes, and covers the chest's place as well. With the
  // removal of the chest that makes 631 entries, more than two journal pages of 256, so the
  // reversal has to read across pages.
  const NodeArea wall{{-10, 0, 0}, {10, 14, 1}};
  wall.for_each([&](NodePos pos) { put_as("ann", pos, "fixture:dirt"); });

  world.restart();
  const RevertReport report = rollback().rollback_revert_actor("player:ann", 60);

  EXPECT_TRUE(report.succeeded);
  EXPECT_EQ(std::ssize(report.log_lines), wall.volume() + 1);
  EXPECT_EQ(world.name_at(wall.min), "air");
  EXPECT_EQ(world.name_at(wall.max), "air");
  EXPECT_EQ(world.map().read_node(chest).param2, 2);
  EXPECT_TRUE(world.map().node_metadata_at(chest).meta_node_inventory().inv_has_list("main"));
  // The list exists again but its five dirt do not: a reversal brings back the empty list, not the
  // items that lay in it.
  EXPECT_EQ(world.slot(chest, "main"), "");
  EXPECT_EQ(world.map().node_timer_at(chest).timer_timeout(), 30);

  // The reversal must itself be saved. If its entries came back after this restart, the same
  // changes could be undone twice.
  world.restart();
  EXPECT_TRUE(rollback().rollback_revert_actor("player:ann", 60).log_lines.empty());
}

TEST(ChangeJournalTest, APageFullerThanTheGameWritesIsDamaged) {
  WorldStore store(std::nullopt);
  ByteWriter header;
  for (const std::uint64_t field : {1, 0}) header.write_unsigned(field);
  store.write(RecordKind::world, "rollback", header.take());

  // An entry of zeros takes eleven bytes: a change at the origin, by nobody, from and to the empty name.
  constexpr std::size_t entry_bytes = 11;
  // A page of 256 entries is still accepted and one more is refused as damage, which pins the
  // limit from both sides.
  store.write(RecordKind::world, "rollback:0", std::string(256 * entry_bytes, '\0'));
  EXPECT_NO_THROW(ChangeJournal{store});
  store.write(RecordKind::world, "rollback:0", std::string(257 * entry_bytes, '\0'));
  EXPECT_THROW(ChangeJournal{store}, StorageError);
}

TEST_F(RollbackTest, TellsTheAgeOfAChangeFromAnyStoredTime) {
  ByteWriter header;
  for (const std::uint64_t field : {1, 0}) header.write_unsigned(field);
  ByteWriter page;
  // The order of the fields is the stored format: position, actor, time, old and new node each
  // with a number, then a text and a number. That is eleven fields, hence the eleven bytes of an
  // all-zero entry in the test above.
  const auto write_entry = [&](int x, std::int64_t time) {
    for (const int coordinate : {x, 0, 0}) page.write_signed(coordinate);
    page.write_text("player:ann");
    page.write_signed(time);
    for (const std::string_view name : {"air", "fixture:dirt"}) {
      page.write_text(name);
      page.write_unsigned(0);
    }
    page.write_text("");
    page.write_unsigned(0);
  };
  // Taking the smallest value from a present time would overflow a signed 64-bit number, so an age
  // cannot be had by plain subtraction.
  write_entry(0, std::numeric_limits<std::int64_t>::min());
  write_entry(1, std::numeric_limits<std::int64_t>::max());
  WorldStore& store = world.game().platform.store;
  store.write(RecordKind::world, "rollback", header.take());
  store.write(RecordKind::world, "rollback:0", page.take());
  // The records were written past the running journal, so the restart is what gets them read.
  world.restart();

  // One lies in the far future, the other in the far past, where the walk stops.
  EXPECT_EQ(history({}, 1, 60, 5), std::vector<std::string>{"player:ann air>fixture:dirt"});
}

TEST_F(RollbackTest, LeavesAloneWhatHasChangedSince) {
  for (const int x : {0, 1, 2}) put_as("ann", {x, 0, 0}, "fixture:dirt");
  // Bob removes Ann's node and puts the same kind back. The node looks as she left it, yet his
  // later changes stand between, so her reversal must leave it alone.
  put_as("bob", {0, 0, 0}, "air");
  put_as("bob", {0, 0, 0}, "fixture:dirt");
  world.put({1, 0, 0}, "fixture:glass");

  EXPECT_FALSE(rollback().rollback_revert_actor("player:ann", 60).succeeded);
  EXPECT_EQ(world.name_at({0, 0, 0}), "fixture:dirt");
  EXPECT_EQ(world.name_at({1, 0, 0}), "fixture:glass");
  EXPECT_EQ(world.name_at({2, 0, 0}), "air");

  // Once Bob's two changes are undone, the dirt at the origin is Ann's again and her reversal can
  // remove it.
  rollback().rollback_revert_actor("player:bob", 60);
  rollback().rollback_revert_actor("player:ann", 60);
  EXPECT_EQ(world.name_at({0, 0, 0}), "air");
}

}  // namespace
}  // namespace terravox
