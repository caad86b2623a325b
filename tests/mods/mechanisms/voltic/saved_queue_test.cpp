/*
 * Checks that pending circuit actions survive restarts, crashes, failed writes and damaged files,
 * and that they wait for the resume time after start-up. The queue is kept twice, in a file of its
 * own and together with the map, and the tests let the two differ to see which one comes back. A
 * clean restart goes through the shutdown and commits both, whereas crash_and_restart skips the
 * shutdown and falls back on what was committed before. The last tests compare the handwritten
 * serializer with the general one and read the settings with their fallbacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/handlers.hpp"
#include "mods/mechanisms/voltic/circuit_settings.hpp"
#include "mods/mechanisms/voltic/saved_actions.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "platform/server/server.hpp"
#include "platform/server/settings.hpp"
#include "platform/storage/world_files.hpp"
#include "support/records/value_text.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SavedQueueTest : public testing::Test {
 protected:
  void load_mods(ModLoader& mods) {
    load_fixture_mod(mods);
    // Records only the position, so a test sees which actions ran and in which order.
    mods.load<Voltic>("voltics").queue.add_function(
        "note", [this](NodePos pos, std::span<const Value>) { notes.push_back(pos); });
    // Handlers of later mods run later, so this one sees what a kill at the end of the shutdown phase would leave.
    Game& game = mods.game();
    game.handlers.add_shutdown_handler([this, &game] { file_in_shutdown = read_queue_file(game); });
  }
  static std::string read_queue_file(Game& game) {
    return game.world_files.read_world_file("voltic_actionqueue").bytes;
  }

  ActionQueue& queue() { return world.mod<Voltic>().queue; }
  std::vector<std::string> funcs() {
    std::vector<std::string> names;
    for (const CircuitAction& action : queue().actions()) names.push_back(action.func);
    return names;
  }
  std::vector<NodePos> positions() {
    std::vector<NodePos> found;
    for (const CircuitAction& action : queue().actions()) found.push_back(action.pos);
    return found;
  }
  // Starts the world from exactly this text: the crash leaves no shutdown that could write the
  // file again. The write returns something true on failure. A failed assertion here ends only
  // this helper, not the test that called it.
  void store(std::string_view text) {
    ASSERT_FALSE(world.game().world_files.write_world_file("voltic_actionqueue", text));
    world.crash_and_restart();
  }

  // This list and the text below are written by handlers inside the world, so they are declared
  // before it and destroyed after it.
  std::vector<NodePos> notes;
  std::string file_in_shutdown;
  TestWorld world{{.mods = [this](ModLoader& mods) { load_mods(mods); }, .on_disk = true}};
};

TEST_F(SavedQueueTest, ActionsWaitUnagedUntilTheResumeTime) {
  world.run_for(1s);
  queue().add_action({1, 2, 3}, "note", {}, {.time = 0.5});
  // The checks fit a resume time of 4 seconds. At 3.5 the action still has its full 0.5, at 4.4 it
  // has started to count but is not due, and by 4.7 it has run.
  world.run_for(2.5s);
  EXPECT_EQ(queue().actions().at(0).time, 0.5);
  world.run_for(0.9s);
  EXPECT_THAT(notes, IsEmpty());
  world.run_for(0.3s);
  EXPECT_THAT(notes, ElementsAre(NodePos{1, 2, 3}));
}

TEST_F(SavedQueueTest, TheStepInWhichTheClockArrivesRunsNothing) {
  // With the step of start-up, the clock arrives in the second step.
  world.restart([](WorldOptions& options) { options.settings["voltic.resumetime"] = "0.1"; });
  // The count depends on this step length: start-up brings the clock to 0.05, the first step below
  // to 0.1, and the step after that is the first to run actions.
  ASSERT_EQ(world.game().server.step_seconds(), 0.05);
  queue().add_action({1, 2, 3}, "note");
  world.step();
  EXPECT_THAT(notes, IsEmpty());
  world.step();
  EXPECT_THAT(notes, ElementsAre(NodePos{1, 2, 3}));
}

TEST_F(SavedQueueTest, PendingActionsComeBackInTheirOrderWithTheirTimes) {
  // No function of this name is registered, yet the action must be kept with all its fields, since
  // loading does not check names.
  queue().add_action({1, 0, 0}, "gone_by_now", {"kept"}, {.time = 3, .overwrite_check = "x"});
  queue().add_action({2, 0, 0}, "note", {}, {.time = 5, .priority = 0.25});
  world.restart();

  ASSERT_THAT(funcs(), ElementsAre("gone_by_now", "note"));
  const CircuitAction& first = queue().actions()[0];
  EXPECT_EQ(first.params, std::vector<Value>{"kept"});
  // Exactly 3, because the resume time has not come and nothing has aged.
  EXPECT_EQ(first.time, 3);
  EXPECT_EQ(first.owcheck, Value("x"));
  EXPECT_EQ(queue().actions()[1].priority, 0.25);
}

TEST_F(SavedQueueTest, ADamagedQueueLoadsWhatItCanAndWarns) {
  // Two of the six entries are sound. Dropped are the position without z, the numeric func, the
  // time that is text, and the bare 7, which makes the four in the warning.
  store(R"(return {{pos={x=1,y=2,z=3},func="note"},)"
        R"({pos={x=1,y=2},func="note"},{pos={x=0,y=0,z=0},func=5},{pos={x=0,y=0,z=0},func="note",time="soon"},)"
        R"({pos={x=4,y=0,z=0},func="note",params={1},time=2,priority=3},7})");
  ASSERT_THAT(funcs(), ElementsAre("note", "note"));
  // The first entry names neither time nor priority and gets the defaults 0 and 1.
  EXPECT_EQ(queue().actions()[0].time, 0);
  EXPECT_EQ(queue().actions()[0].priority, 1);
  EXPECT_EQ(queue().actions()[1].time, 2);
  EXPECT_TRUE(world.logged("Dropped 4 damaged actions"));

  // Text that breaks off cannot be read even in part, so the queue starts empty and the world
  // still loads.
  store("return {{pos=");
  EXPECT_THAT(queue().actions(), IsEmpty());
  EXPECT_TRUE(world.logged("is damaged"));
}

TEST_F(SavedQueueTest, AfterACrashTheQueueIsTheOneCommittedWithTheMap) {
  queue().add_action({1, 0, 0}, "note");
  // This clean restart writes a file that holds the first action, the stale copy that must not win
  // after the crash below.
  world.restart();
  // The first runs once the circuits resume, and the checkpoint after that keeps the second.
  queue().add_action({2, 0, 0}, "note", {}, {.time = 60});
  world.run_for(6s);
  ASSERT_THAT(notes, ElementsAre(NodePos{1, 0, 0}));
  world.crash_and_restart();

  // The file of the last shutdown still holds the first, which has acted already.
  EXPECT_THAT(positions(), ElementsAre(NodePos{2, 0, 0}));
}

TEST_F(SavedQueueTest, AKillInShutdownBeforeAnyCheckpointLeavesTheQueueOfTheMap) {
  // Sixty seconds keep the actions pending throughout, so the positions show only what was loaded.
  queue().add_action({1, 0, 0}, "note", {}, {.time = 60});
  // Commits the first action with the map. The second is added later and reaches only the file, so
  // it must be gone after the crash.
  world.restart();
  queue().add_action({2, 0, 0}, "note", {}, {.time = 60});
  // The shutdown has written its file, and the kill came before the map was committed with it.
  store(serialize_saved_actions(queue().actions()));
  EXPECT_THAT(positions(), ElementsAre(NodePos{1, 0, 0}));

  // A shutdown that ends keeps what came after.
  queue().add_action({3, 0, 0}, "note", {}, {.time = 60});
  world.restart();
  EXPECT_THAT(positions(), ElementsAre(NodePos{1, 0, 0}, NodePos{3, 0, 0}));
}

TEST_F(SavedQueueTest, TheFileIsWrittenOnlyOnceTheMapIsOnDisk) {
  queue().add_action({1, 0, 0}, "note", {}, {.time = 60});
  world.restart();
  // Empty, because no file existed yet when the handler ran in the first shutdown. In the second
  // shutdown below, it still sees the text of the first, without x=2.
  EXPECT_EQ(file_in_shutdown, "");
  EXPECT_THAT(read_queue_file(world.game()), HasSubstr("x=1"));

  queue().add_action({2, 0, 0}, "note", {}, {.time = 60});
  world.restart();
  EXPECT_THAT(file_in_shutdown, AllOf(HasSubstr("x=1"), Not(HasSubstr("x=2"))));
  EXPECT_THAT(positions(), ElementsAre(NodePos{1, 0, 0}, NodePos{2, 0, 0}));
}

TEST_F(SavedQueueTest, AFailedWriteKeepsTheOldFileAndSaysSoAndTheQueueOfTheMapComesBack) {
  queue().add_action({1, 0, 0}, "note", {}, {.time = 9});
  world.restart();
  // From here on the queue file cannot be replaced, while the map is still committed with both
  // actions. The file therefore keeps x=1 alone, and the second action can come back only from the
  // map.
  world.game().world_files.refuse_writes();
  queue().add_action({2, 0, 0}, "note", {}, {.time = 9});
  world.game().server.shut_down();
  EXPECT_TRUE(world.game().server.has_failed());
  world.crash_and_restart();

  EXPECT_TRUE(world.logged("Failed to write the circuit queue"));
  const std::string file = world.game().world_files.read_world_file("voltic_actionqueue").bytes;
  EXPECT_THAT(file, AllOf(HasSubstr("x=1"), Not(HasSubstr("x=2"))));
  EXPECT_THAT(positions(), ElementsAre(NodePos{1, 0, 0}, NodePos{2, 0, 0}));
}

/// The queue is written by hand for speed, and must stay the text that older worlds hold.
TEST(SavedActionsTest, TheStoredQueueIsTheSerializedList) {
  // The cases aim at what a handwritten serializer gets wrong: a negative coordinate, quotes and a
  // line break in a name, an empty value in the middle of a list, a tiny fraction with many
  // digits, and an empty name.
  const std::vector<CircuitAction> actions = {
      {.pos = {-3, 0, 7}, .func = "switch", .time = 0.25},
      {.pos = {1, 2, 3},
       .func = "a \"quoted\"\nname",
       .params = {Value("on"), Value(), Value::record({{"level", 2}}), Value::list({Value(true)})},
       .time = -1e-7 / 3,
       .owcheck = Value("x"),
       .priority = 100000.5},
      {.func = "", .owcheck = Value(0)},
  };
  std::vector<Value> records;
  for (const CircuitAction& action : actions) {
    Value record = Value::record({
        {"pos", Value::record({{"x", action.pos.x}, {"y", action.pos.y}, {"z", action.pos.z}})},
        {"func", action.func},
        {"params", Value::list(action.params)},
        {"time", action.time},
        {"priority", action.priority},
    });
    record.set("owcheck", action.owcheck);
    records.push_back(std::move(record));
  }
  // The expected text comes from the general serializer, so a difference in escaping, number
  // format or field order fails here.
  EXPECT_EQ(serialize_saved_actions(actions), serialize_value(Value::list(std::move(records))));
  EXPECT_EQ(serialize_saved_actions({}), serialize_value(Value::list()));
}

TEST_F(SavedQueueTest, SettingsFallBackWhenUnsetOrNoNumber) {
  Settings& settings = world.game().settings;
  // The name is looked up with "voltic." in front, and the type of the fallback decides how the
  // text is read. Text that is no number, such as "soon", counts as unset and gives 4 again.
  EXPECT_EQ(setting(settings, "resumetime", 4), 4);
  settings.setting_put("voltic.resumetime", "2.5");
  EXPECT_EQ(setting(settings, "resumetime", 4), 2.5);
  settings.setting_put("voltic.resumetime", "soon");
  EXPECT_EQ(setting(settings, "resumetime", 4), 4);

  EXPECT_TRUE(setting(settings, "flag", true));
  settings.setting_put("voltic.flag", "false");
  EXPECT_FALSE(setting(settings, "flag", true));
  EXPECT_EQ(setting(settings, "word", "plain"), "plain");
}

}  // namespace
}  // namespace terravox
