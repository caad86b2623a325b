/*
 * Runs periodic and load actions in a test world and checks where, when and how often they are
 * called. The periodic tests define an action, let simulated time pass and compare the runs
 * counted per node. A block has to be active for its nodes to have their turns, so the tests join
 * a player, keep a block loaded or activate around a point. The load tests restart the world or
 * activate a block again, because that is when such actions run.
 */
#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/registration.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/server.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class PeriodicActionTest : public testing::Test {
 protected:
  /// Counts the runs on each node.
  void define(PeriodicNodeAction action) {
    // Replaces whatever function the action came with, so a test that needs its own calls
    // define_periodic_node_action directly.
    action.periodic_action_fn = [this](Game&, const ActionSite& site) {
      ++runs[site.pos];
      ++total_runs;
    };
    define_periodic_node_action(world.game(), std::move(action));
  }

  TestWorld world{{.mods = load_fixture_mod}};
  std::map<NodePos, int> runs;
  int total_runs = 0;
};

TEST_F(PeriodicActionTest, GivesEachActiveBlockOneTurnPerIntervalSpreadOverItsSteps) {
  world.join("ann");
  define({.match_nodes = {"group:late"}, .run_interval = 1.5, .run_chance = 1});
  world.step();
  // The item is defined after the action and a step later, so the group must be matched against
  // items that come in afterwards.
  world.game().items.define_node(":t:late", {.item = {.group_ratings = {{"late", 1}}}});
  for_each_block(BlockPos{}.surroundings(2), [&](BlockPos block) { world.put(block.origin(), "t:late"); });
  // Lies outside the active blocks and must never run, which the 125 positions counted below
  // confirm.
  world.put({100, 0, 0}, "t:late");

  world.run_for(0.75s);
  // 0.75 s is half an interval, so about half of the 5 * 5 * 5 = 125 blocks have had their turn.
  // If all took it in the same step, this would be near 0 or 125.
  EXPECT_NEAR(total_runs, 62, 25);
  world.run_for(3.75s);
  // 4.5 s in all are three intervals, so each node has run exactly 3 times.
  EXPECT_EQ(runs.size(), 125U);
  EXPECT_THAT(runs, Each(Pair(testing::_, 3)));
}

TEST_F(PeriodicActionTest, PicksOneNodeInChance) {
  world.game().blocks.keep_block_loaded({0, -1, 0});
  define({.match_nodes = {"fixture:stone"}, .run_interval = 1, .run_chance = 4});
  world.run_for(10s);
  // The block is all stone: 10 rounds over 4096 nodes at one in 4 give about 10240. The total is
  // set back to 0 for the second action.
  EXPECT_NEAR(std::exchange(total_runs, 0), 10 * 4096 / 4, 400);

  // Leaves the stone action without a match in this block, so only the dirt action adds to the
  // total.
  world.fill(BlockPos{0, -1, 0}.area(), "fixture:dirt");
  define({.match_nodes = {"fixture:dirt"}, .run_interval = 1, .run_chance = 10});
  world.run_for(10s);
  EXPECT_NEAR(total_runs, 10 * 4096 / 10, 250);
}

TEST_F(PeriodicActionTest, FindsNeighboursAcrossBlocksButNotInTheNodeItself) {
  world.game().blocks.keep_block_loaded({0, -1, 0});
  // Touches the stone block only diagonally, at its corner {0, -1, 0}, which makes that the one
  // stone with a dirt neighbour.
  world.put({-1, 0, -1}, "fixture:dirt");
  // A single glass node that asks for a glass neighbour: it must not count itself.
  world.put({8, -8, 8}, "fixture:glass");
  define(
      {.match_nodes = {"fixture:stone"}, .required_neighbors = {"fixture:dirt"}, .run_interval = 1, .run_chance = 1});
  define(
      {.match_nodes = {"fixture:glass"}, .required_neighbors = {"fixture:glass"}, .run_interval = 1, .run_chance = 1});

  world.run_for(1s);
  EXPECT_THAT(runs, ElementsAre(Pair(NodePos{0, -1, 0}, 1)));
}

TEST_F(PeriodicActionTest, FindsANeighbourThatComesLaterToABlockAround) {
  world.game().blocks.keep_block_loaded({0, -1, 0});
  world.put({-1, 0, -1}, "fixture:glass");
  define(
      {.match_nodes = {"fixture:stone"}, .required_neighbors = {"fixture:dirt"}, .run_interval = 1, .run_chance = 1});
  world.run_for(1s);
  EXPECT_THAT(runs, IsEmpty());

  // The stone block itself stays as it was. A "no neighbour" answer from the first second must not
  // outlive this change in another block.
  world.put({-1, 0, -1}, "fixture:dirt");
  world.run_for(1s);
  EXPECT_THAT(runs, ElementsAre(Pair(NodePos{0, -1, 0}, 1)));
}

TEST_F(PeriodicActionTest, FindsNeighboursInsideABlockAsItChanges) {
  world.game().blocks.keep_block_loaded({0, -1, 0});
  world.put({5, -5, 5}, "fixture:dirt");
  define(
      {.match_nodes = {"fixture:stone"}, .required_neighbors = {"fixture:dirt"}, .run_interval = 1, .run_chance = 1});
  world.run_for(1s);
  EXPECT_EQ(runs.size(), 26U);
  // Two opposite corners and one face of the cube around the dirt, each run once.
  EXPECT_EQ(runs.count({4, -6, 4}) + runs.count({6, -4, 6}) + runs.count({5, -5, 4}), 3U);

  runs.clear();
  // The old place is now stone without dirt beside it, so it does not run, and the new dirt has 26
  // stones around it. Of the three nodes asked for below, only the two corners count.
  world.put({5, -5, 5}, "fixture:stone");
  world.put({10, -10, 10}, "fixture:dirt");
  world.run_for(1s);
  EXPECT_EQ(runs.size(), 26U);
  EXPECT_EQ(runs.count({9, -11, 9}) + runs.count({11, -9, 11}) + runs.count({5, -5, 5}), 2U);
}

TEST_F(PeriodicActionTest, CatchesUpOnceWithARaisedChance) {
  world.put({1, 0, 0}, "fixture:dirt");
  world.put({2, 0, 0}, "fixture:glass");
  define({.match_nodes = {"fixture:dirt"}, .run_interval = 1, .run_chance = 40});
  define({.match_nodes = {"fixture:glass"}, .run_interval = 1, .run_chance = 1, .catch_up_missed = false});
  world.game().blocks.activate_around({});
  // Nothing keeps the block active. If it were, the glass with its chance of 1 would run each
  // second.
  world.run_for(45s);
  EXPECT_THAT(runs, IsEmpty());

  world.game().blocks.activate_around({});
  // 45 missed intervals against a chance of 40 make the run certain, yet it comes once and not 45
  // times. The glass would run too if it had not turned catching up off.
  EXPECT_THAT(runs, ElementsAre(Pair(NodePos{1, 0, 0}, 1)));
}

TEST_F(PeriodicActionTest, EachRunSeesWhatTheEarlierOnesDid) {
  // Stands in the block next door, so she counts among the objects around but not among those in
  // the block.
  world.join("ann").go({-5, 0, 0});
  world.fill({{1, 0, 0}, {3, 0, 0}}, "fixture:dirt");
  std::vector<std::pair<int, int>> counts;
  const auto drop_and_dig = [&](Game& game, const ActionSite& site) {
    counts.emplace_back(site.objects_in_block, site.objects_in_and_around);
    game.objects.drop_item_at(site.pos.above().center(), world.pile("fixture:dirt"));
    game.map.clear_node({3, 0, 0});
  };
  define_periodic_node_action(
      world.game(),
      {.match_nodes = {"fixture:dirt"}, .run_interval = 1, .run_chance = 1, .periodic_action_fn = drop_and_dig});

  world.run_for(1s);
  // The second run already counts the item dropped by the first. There is no third pair, since the
  // first run cleared the node at x = 3 before its turn.
  EXPECT_THAT(counts, ElementsAre(Pair(0, 1), Pair(1, 2)));
}

TEST(LoadActionTest, AOnceOnlyActionRunsOnceAndOnlyOnBlocksOlderThanItself) {
  std::vector<std::string> runs;
  const auto with_actions = [&](ModLoader& mods) {
    load_fixture_mod(mods);
    mods.load("t", [&](Game& game) {
      for (const std::string name : {"t:once", "t:always"}) {
        // Copies the name but refers to runs, which is declared before the world and so outlives
        // the handlers.
        const auto note = [&runs, name](Game&, NodePos pos, Node) { runs.push_back(name + std::to_string(pos.x)); };
        define_node_load_action(game, {.load_action_name = name,
                                       .match_nodes = {"gone:relic"},
                                       .repeat_every_load = name == "t:always",
                                       .load_action_fn = note});
      }
    });
  };
  TestWorld world({.mods = load_fixture_mod, .on_disk = true});
  const auto visit_both = [&] {
    for (const double x : {0, 500}) world.game().blocks.activate_around({x, 0, 0});
    // Hands over the notes and empties the list, so each visit is judged alone.
    return std::exchange(runs, {});
  };
  world.put({0, 0, 0}, "gone:relic");

  // Being loaded and stored again without becoming active must not count as having had the action.
  world.restart([&](WorldOptions& options) { options.mods = with_actions; });
  world.put({1, 0, 0}, "fixture:dirt");
  // This block is first made when the actions already exist, so t:once passes it over and only
  // t:always runs there.
  world.put({500, 0, 0}, "gone:relic");
  world.restart();
  EXPECT_THAT(visit_both(), UnorderedElementsAre("t:once0", "t:always0", "t:always500"));

  world.restart();
  EXPECT_THAT(visit_both(), UnorderedElementsAre("t:always0", "t:always500"));
}

TEST(LoadActionTest, RunsAfterTheEntitiesAreBackAndIsBlamedForItsErrors) {
  const auto count_and_fail = [](Game& game, NodePos, Node) {
    // The message carries the number of live entities at the time of the call, which the log line
    // is checked for at the end.
    throw std::runtime_error("saw " + std::to_string(game.objects.live_entity_tables().size()));
  };
  TestWorld world({.mods = [&](ModLoader& mods) {
    load_fixture_mod(mods);
    mods.load("t", [&](Game& game) {
      define_node_load_action(game, {.load_action_name = "t:fail",
                                     .match_nodes = {"fixture:dirt"},
                                     .repeat_every_load = true,
                                     .load_action_fn = count_and_fail});
    });
  }});
  world.put({1, 0, 0}, "fixture:dirt");
  world.game().objects.drop_item_at({3, 1, 3}, world.pile("fixture:dirt"));
  world.step();
  // The item must be gone first, or seeing 1 entity would not show that it was brought back before
  // the action ran.
  ASSERT_THAT(world.dropped_items(), IsEmpty());

  world.game().server.run_guarded([&] { world.game().blocks.activate_around({}); });
  EXPECT_TRUE(world.logged("\"t\": saw 1"));
}

}  // namespace
}  // namespace terravox
