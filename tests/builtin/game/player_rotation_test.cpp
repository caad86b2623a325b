/*
 * Joins four players to a world that hands out names two at a time and notes the batches that
 * player tick callbacks receive. A forced callback is checked to walk through a snapshot of the
 * players step by step. Normal callbacks are checked to take turns on one shared batch before the
 * next one begins.
 */
#include "builtin/game/players/player_rotation.hpp"

#include <gmock/gmock.h>

#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

class PlayerRotationTest : public testing::Test {
 protected:
  PlayerRotationTest() {
    for (const char* name : {"a", "b", "c", "d"}) world.join(name);
  }

  /// Each call is noted as the label and the batch's names.
  void watch(std::string label, TickPriority priority) {
    const auto note = [this, label](double, std::span<const std::string_view> names) {
      calls.push_back(fmt::format("{}{}", label, fmt::join(names, "")));
    };
    world.game().rotation.add_player_tick_callback(note, priority);
  }

  TestWorld world{{.settings = {{"players_per_globalstep", "2"}}, .multiplayer = true}};
  std::vector<std::string> calls;
};

TEST_F(PlayerRotationTest, AForcedCallbackGetsTheNextBatchOfASnapshotEveryStep) {
  watch("", TickPriority::forced);
  // The label is empty in this test, so a note shorter than 2 is a batch that was not full, which
  // ends a pass.
  const auto rest_of_a_pass = [&] {
    calls.clear();
    world.run_until([&] { return !calls.empty() && calls.back().size() < 2; }, 1s);
    return calls;
  };
  rest_of_a_pass();
  EXPECT_THAT(rest_of_a_pass(), ElementsAre("ab", "cd", ""));

  world.step();
  world.player("c").leave();
  world.join("e");
  world.join("f");
  // Player c is still named after leaving, while e and f wait for the next snapshot.
  EXPECT_THAT(rest_of_a_pass(), ElementsAre("cd", ""));
  EXPECT_THAT(rest_of_a_pass(), ElementsAre("ab", "de", "f"));
}

TEST_F(PlayerRotationTest, NormalCallbacksTakeTurnsOnOneBatch) {
  watch("1", TickPriority::normal);
  watch("2", TickPriority::normal);
  ASSERT_TRUE(world.run_until([&] { return !calls.empty() && calls.back() == "1ab"; }, 2s));

  // The third callback is added during batch ab and is first called for cd.
  calls.clear();
  watch("3", TickPriority::normal);
  world.step();
  EXPECT_THAT(calls, ElementsAre("2ab"));
  world.run_until([&] { return calls.size() == 4; }, 2s);
  EXPECT_THAT(calls, ElementsAre("2ab", "1cd", "2cd", "3cd"));
}

}  // namespace
}  // namespace terravox
