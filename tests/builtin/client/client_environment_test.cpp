/*
 * Plays whole client sessions in a test world and checks what the player ends up seeing: chat
 * lines, the death form, and the effect of what a client start handler adds. Such a handler is
 * registered before the player joins, as it runs when a client starts. From then on the steps of
 * the world drive the delayed calls and tick callbacks, whose order within a step is checked too.
 */
#include "builtin/client/client_environment.hpp"

#include <gmock/gmock.h>

#include "builtin/game/handlers.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(ClientEnvironmentTest, LocalCommandsAreEchoedAndNeverSent) {
  TestWorld world({.multiplayer = true});
  TestPlayer& ann = world.join("ann");
  TestPlayer& bob = world.join("bob");
  ann.events.clear();
  bob.events.clear();

  // Only the last line, with its two dots, goes out as chat: both players see it, dots kept.
  for (const auto* line : {".", ".foo bar", ".list_players", ".help disconnect", "..hello"}) ann.say(line);
  EXPECT_THAT(ann.chat(),
              ElementsAre("issued command: .", "-!- Empty command", "issued command: .foo bar",
                          "-!- Invalid command: foo", "issued command: .list_players", "Online players: ann, bob",
                          "issued command: .help disconnect", ".disconnect: Exit to main menu", EndsWith(" ..hello")));
  EXPECT_THAT(bob.chat(), ElementsAre(EndsWith(" ..hello")));

  ann.say(".disconnect");
  EXPECT_FALSE(ann.handle());
}

TEST(ClientEnvironmentTest, ClosingTheDeathScreenRespawnsToo) {
  TestWorld world;
  TestPlayer& ann = world.join("ann");
  ann.handle().obj_set_health(0);
  world.step();
  EXPECT_THAT(ann.form().labels, ElementsAre("You died."));
  ann.client().close_form();
  EXPECT_EQ(ann.handle().obj_health(), full_health);
}

TEST(ClientEnvironmentTest, AClientModuleAddsACommandWithADelayedCall) {
  TestWorld world;
  world.game().handlers.add_client_start_handler([](ClientEnvironment& started) {
    const auto wave_later = [](ClientEnvironment& environment, std::string_view) {
      environment.scheduler().run_after(1, [&environment] { environment.run_server_chat_command("me", "waves"); });
      return CommandResult::success();
    };
    started.define_chat_command("wave", {.command_fn = wave_later});
  });

  TestPlayer& ann = world.join("ann");
  // The command answers nothing by itself; the line comes with the delayed call, whose 1 s has
  // passed after 1.2 s.
  EXPECT_EQ(ann.say(".wave"), "");
  world.run_for(1.2s);
  EXPECT_EQ(ann.chat().back(), "* ann waves");
}

TEST(ClientEnvironmentTest, DelayedCallsRunBeforeTheTickCallbacksAndWhatTheyAddWaitsAStep) {
  TestWorld world;
  std::vector<std::string> calls;
  world.game().handlers.add_client_start_handler([&calls](ClientEnvironment& started) {
    started.add_tick_callback([&calls, &started](double) {
      // Only the first tick finds `calls` empty and queues the call. The second step runs it
      // before the tick, and the callback it adds is first called in the third.
      if (calls.empty()) {
        started.scheduler().run_after(0, [&calls, &started] {
          calls.emplace_back("delayed");
          started.add_tick_callback([&calls](double) { calls.emplace_back("added"); });
        });
      }
      calls.emplace_back("tick");
    });
  });

  world.join("ann");
  for (int step = 0; step < 3; ++step) world.step();
  ASSERT_GE(calls.size(), 5U);
  EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 5), ElementsAre("tick", "delayed", "tick", "tick", "added"));
}

}  // namespace
}  // namespace terravox
