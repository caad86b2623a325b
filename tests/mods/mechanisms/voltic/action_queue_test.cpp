/*
 * Drives the action queue by hand, one step at a time, and checks when actions run and which
 * pending ones a new action replaces. The registered functions write into `trace`, which shows
 * what has run, while `funcs()` shows what still waits. An action with an overwrite check removes
 * the first pending action at its position whose own check contains it, then joins the end of the
 * queue. The last test examines that containment by itself.
 */
#include "mods/mechanisms/voltic/action_queue.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mods/mechanisms/voltic/action_values.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Slightly less than the delay of 0.1 used below, so that a single step does not use it up.
constexpr double step_seconds = 0.09;
const Value east = rule_value({{1, 0, 0}});

/// A queue whose functions write their name and first parameter into a trace.
class ActionQueueTest : public testing::Test {
 protected:
  ActionQueueTest() {
    for (const char* name : {"a", "b"}) {
      // The name is captured by value, since the loop variable is gone when the function runs. A
      // missing or non-text first parameter adds nothing to the name.
      queue.add_function(name, [this, name](NodePos, std::span<const Value> params) {
        trace.push_back(std::string(name) + (params.empty() ? "" : std::string(params[0].text().value_or(""))));
      });
    }
  }

  std::vector<std::string> funcs() const {
    std::vector<std::string> names;
    for (const CircuitAction& action : queue.actions()) names.push_back(action.func);
    return names;
  }

  ActionQueue queue;
  std::vector<std::string> trace;
};

// The action with priority 0.5 was queued first but runs last, behind the two of default priority,
// which keep their order. The one whose function was never registered leaves the queue without a
// trace.
TEST_F(ActionQueueTest, RunsDueActionsByPriorityAndThenInTheirOrder) {
  queue.add_action({}, "a", {"1"}, {.priority = 0.5});
  queue.add_action({}, "b", {"2"});
  queue.add_action({}, "a", {"3"});
  queue.add_action({}, "unknown");
  queue.step(step_seconds);
  EXPECT_THAT(trace, ElementsAre("b2", "a3", "a1"));
  EXPECT_THAT(queue.actions(), IsEmpty());
}

// The delay goes from 0.1 to 0.01 in the first step and below zero in the second; the action
// itself runs in the third.
TEST_F(ActionQueueTest, AnActionRunsInTheStepAfterItsTimeRanOut) {
  queue.add_action({}, "a", {}, {.time = 0.1});
  queue.step(step_seconds);
  queue.step(step_seconds);
  EXPECT_THAT(trace, IsEmpty());
  queue.step(step_seconds);
  EXPECT_THAT(trace, ElementsAre("a"));
}

// Even with no delay, the new action is not run in the step that queued it, so an action that
// queues itself again cannot keep one step going for ever.
TEST_F(ActionQueueTest, WorkQueuedByARunningActionWaitsForTheNextStep) {
  queue.add_function("again", [this](NodePos pos, std::span<const Value>) { queue.add_action(pos, "a"); });
  queue.add_action({}, "again");
  queue.step(step_seconds);
  EXPECT_THAT(trace, IsEmpty());
  queue.step(step_seconds);
  EXPECT_THAT(trace, ElementsAre("a"));
}

TEST_F(ActionQueueTest, ACheckReplacesTheFirstPendingActionThatHoldsIt) {
  const Value rules = Value::list({east});
  queue.add_action({0, 0, 0}, "receptor_on", {rules}, {.overwrite_check = rules});
  queue.add_action({1, 0, 0}, "receptor_on", {rules}, {.overwrite_check = rules});
  queue.add_action({0, 0, 0}, "unchecked");
  // Takes out the action at (0, 0, 0) that has the same check. The one at (1, 0, 0) differs in
  // position and "unchecked" has no check, so both stay, and the new one goes to the end.
  queue.add_action({0, 0, 0}, "receptor_off", {rules}, {.overwrite_check = rules});
  EXPECT_THAT(funcs(), ElementsAre("receptor_on", "unchecked", "receptor_off"));
  EXPECT_EQ(queue.actions()[0].pos, (NodePos{1, 0, 0}));

  // A change is never taken for an activation of the same rule, nor the reverse.
  queue.add_action({2, 0, 0}, "change", {east, "on"}, {.overwrite_check = Value::list({"change", east})});
  // Its check is the bare rule, which the list {"change", rule} does not satisfy, so the change
  // stays. The deactivation has the same bare rule and replaces this activation.
  queue.add_action({2, 0, 0}, "activate", {east}, {.overwrite_check = east});
  queue.add_action({2, 0, 0}, "deactivate", {east}, {.overwrite_check = east});
  EXPECT_THAT(funcs(), ElementsAre("receptor_on", "unchecked", "receptor_off", "change", "deactivate"));
}

TEST_F(ActionQueueTest, ACheckPassesOverThoseAtItsPositionThatItDoesNotHold) {
  const Value rules = Value::list({east});
  const Value change = Value::list({"change", east});
  const NodePos here{3, 0, 0};
  queue.add_action(here, "a", {}, {.time = 1, .overwrite_check = rules});
  queue.add_action({4, 0, 0}, "b", {}, {.overwrite_check = rules});
  queue.add_action(here, "b", {}, {.time = 1, .overwrite_check = change});
  queue.add_action({5, 0, 0}, "unchecked", {}, {.time = 1});
  // The action that runs leaves a gap in the queue before the second one here.
  queue.step(step_seconds);

  // Two actions wait at this position. The first, "a", does not hold this check and is passed
  // over; the second, "b", does and is replaced.
  queue.add_action(here, "c", {}, {.time = 1, .overwrite_check = change});
  EXPECT_THAT(funcs(), ElementsAre("a", "unchecked", "c"));
  queue.add_action(here, "d", {}, {.time = 1, .overwrite_check = rules});
  EXPECT_THAT(funcs(), ElementsAre("unchecked", "c", "d"));

  // Many that run at once are swept from the lists, and those still pending are found as before.
  for (int x = 10; x < 110; ++x) queue.add_action({x, 0, 0}, "b", {}, {.overwrite_check = rules});
  // The hundred actions stand at different positions, so none replaced another and all are due in
  // this one step. The delayed ones have most of their second left.
  queue.step(step_seconds);
  queue.add_action(here, "e", {}, {.time = 1, .overwrite_check = change});
  EXPECT_THAT(funcs(), ElementsAre("unchecked", "d", "e"));
}

TEST_F(ActionQueueTest, ACheckFindsWhatIsPendingAfterReplacementsStepsAndLoading) {
  const Value rules = Value::list({east});
  // A delay of one second keeps these actions pending through the few steps of 0.09 s run here.
  const ActionTiming later{.time = 1, .overwrite_check = rules};
  queue.add_action({0, 0, 0}, "a", {"1"}, later);
  queue.add_action({0, 0, 0}, "a", {"2"}, later);
  queue.step(step_seconds);
  queue.add_action({0, 0, 0}, "a", {"3"}, later);
  EXPECT_THAT(funcs(), ElementsAre("a"));
  // Each addition replaced the one before, also after a step had shortened its delay, so the
  // newest parameter is the one left.
  EXPECT_EQ(queue.actions()[0].params[0], Value("3"));

  // One that ran is no longer there to be replaced.
  queue.add_action({1, 0, 0}, "b", {}, {.overwrite_check = rules});
  queue.step(step_seconds);
  queue.add_action({1, 0, 0}, "b", {}, later);
  EXPECT_THAT(funcs(), ElementsAre("a", "b"));

  // Loading discards the whole queue, "a" and "b" included. The loaded action's check must be
  // found like that of an added one, so the next addition replaces it.
  queue.set_actions({{.pos = {2, 0, 0}, .func = "loaded", .time = 1, .owcheck = rules}});
  queue.add_action({2, 0, 0}, "a", {}, later);
  EXPECT_THAT(funcs(), ElementsAre("a"));
}

TEST(CheckHoldsTest, IsContainmentOfTheCheckInTheOther) {
  const Value named = Value::record({{"x", 1}, {"y", 0}, {"z", 0}, {"name", "a"}});
  const Value rule_list = Value::list({east, rule_value({{0, 0, 1}})});
  struct Case {
    Value check;
    Value other;
    bool holds;
  };
  // The relation runs one way: `named` has all the fields of `east` and a name besides, so it
  // holds `east` but not the reverse. An empty list asks for nothing and is held, while a list is
  // not held by a bare rule, even one that it contains.
  const Case cases[] = {
      {east, named, true},
      {named, east, false},
      {"on", "on", true},
      {east, Value(), false},
      {Value::list({east}), rule_list, true},
      {rule_list, Value::list({east}), false},
      {Value::list(), rule_list, true},
      {Value::list({"change", east}), east, false},
  };
  for (const Case& test : cases) EXPECT_EQ(check_holds(test.check, test.other), test.holds);
}

}  // namespace
}  // namespace terravox
