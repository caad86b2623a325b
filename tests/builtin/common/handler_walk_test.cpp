/*
 * Checks how a walk over handlers treats their results, what an empty list gives, and how the
 * running mod is tracked. The handlers of the first test count their own calls, which shows where
 * a walk stops. The second test has a handler rewrite the list that it is called from.
 */
#include "builtin/common/handler_walk.hpp"

#include <gmock/gmock.h>

namespace terravox {
namespace {

TEST(HandlerWalkTest, EachModeCallsItsHandlersAndPicksItsResult) {
  using Answer = std::optional<int>;
  constexpr Answer no;
  const struct {
    WalkMode mode;
    std::vector<Answer> answers;
    Answer result;
    // Over 1, none, 2 `until_false` stops at the second, while `all_true` goes on to the third and
    // still gives none.
    int calls;
  } cases[] = {
      {WalkMode::first_result, {no, 2}, no, 2},   {WalkMode::last_result, {1, no, 3}, 3, 3},
      {WalkMode::all_true, {1, 2}, 1, 2},         {WalkMode::all_true, {1, no, 2}, no, 3},
      {WalkMode::until_false, {1, no, 2}, no, 2}, {WalkMode::until_false, {1, 2}, 2, 2},
      {WalkMode::any_true, {no, 0, 8}, 0, 3},     {WalkMode::until_true, {no, 7, 8}, 7, 2},
  };
  ModRoster mods("");
  for (const auto& walk : cases) {
    HandlerList<Answer(int&)> list;
    for (std::size_t count = 0; count < walk.answers.size(); ++count) {
      list.append([&](int& calls) { return walk.answers[calls++]; }, "mod");
    }
    int calls = 0;
    EXPECT_EQ(run_handler_list(mods, list, walk.mode, calls), walk.result) << &walk - cases;
    EXPECT_EQ(calls, walk.calls) << &walk - cases;
  }
  EXPECT_TRUE(run_handler_list(mods, HandlerList<bool()>{}, WalkMode::until_false));
  EXPECT_FALSE(run_handler_list(mods, HandlerList<bool()>{}, WalkMode::until_true));
}

TEST(HandlerWalkTest, AHandlerRunsAsItsModAndMayChangeTheList) {
  ModRoster mods("");
  HandlerList<void()> list;
  std::vector<std::string> calls;
  list.append(
      [&, name = std::string("a handler that replaces itself")] {
        // Replaces the running closure, whose captured `name` is still read below, so the walk
        // must keep it alive.
        list.overwrite(0, [&] { calls.emplace_back(mods.running_mod()); });
        list.append([] { throw std::runtime_error("failed"); }, "second");
        calls.push_back(name);
      },
      "first");

  run_handler_list(mods, list);
  EXPECT_EQ(mods.running_mod(), unknown_mod);
  // The handler added during the first walk runs only now.
  EXPECT_THROW(run_handler_list(mods, list), std::runtime_error);
  EXPECT_EQ(mods.running_mod(), "second");
  EXPECT_THAT(calls, testing::ElementsAre("a handler that replaces itself", "first"));
}

}  // namespace
}  // namespace terravox
