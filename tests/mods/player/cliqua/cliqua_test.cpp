/*
 * Checks which client bundles start for whom, when a player is greeted, and whom a message to all
 * reaches. Bundles are added to the server's Cliqua before players join, and joining starts them
 * on the player's client. The bundles used here do little more than write down that they ran, so
 * the order of those notes is the result.
 */
#include "mods/player/cliqua/cliqua.hpp"

#include <gmock/gmock.h>

#include "builtin/mod_loader.hpp"
#include "support/errors.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

class CliquaTest : public testing::Test {
 protected:
  /// A bundle that only notes that it was started.
  ClientBundleDef bundle(const std::string& name, std::vector<std::string> depends = {}) {
    const auto start = [this, name](BundleClient& client) { calls.push_back(client.local_player_name() + " " + name); };
    return {.name = name, .start = start, .depends = std::move(depends)};
  }

  // Declared before world, so it outlives the world whose bundles write to it.
  std::vector<std::string> calls;
  TestWorld world{{.mods = [](ModLoader& mods) { mods.load<Cliqua>("cliqua"); }, .multiplayer = true}};
  Cliqua& cliqua = world.mod<Cliqua>();
};

TEST_F(CliquaTest, ABundleStartsOnlyWhereItAndAllThatItNeedsAreEnabled) {
  ClientBundleDef tools = bundle("tools", {"base"});
  tools.is_enabled_for = [](std::string_view name) { return name == "ann"; };
  cliqua.add_client_script_bundle(bundle("base"));
  cliqua.add_client_script_bundle(tools);
  // Carries no condition of its own, yet Bob does not get it, because "tools", which it needs, is
  // not enabled for him.
  cliqua.add_client_script_bundle(bundle("saw", {"tools"}));
  EXPECT_THROW(cliqua.add_client_script_bundle(bundle("base")), ModError);
  // A bundle can name only what has been added already, so "power" is refused at once and not when
  // a player joins.
  EXPECT_THROW(cliqua.add_client_script_bundle(bundle("drill", {"power"})), ModError);

  world.join("ann");
  world.join("bob");
  EXPECT_THAT(calls, ElementsAre("ann base", "ann tools", "ann saw", "bob base"));
}

TEST_F(CliquaTest, AClientIsGreetedOnceALogin) {
  int greetings = 0;
  cliqua.add_bundles_loaded_handler([&](PlayerHandle) { ++greetings; });
  TestPlayer& ann = world.join("ann");
  // Joining reports the bundles as loaded by itself, as the second login below shows, so this
  // message is a repeat and must not greet Ann again.
  ann.client().send_server_message("cliqua:loaded", {});
  world.step();
  EXPECT_EQ(greetings, 1);

  ann.leave();
  ann.join();
  world.step();
  EXPECT_EQ(greetings, 2);
}

TEST_F(CliquaTest, AMessageToAllReachesEveryClientInTheGame) {
  std::vector<std::string> heard;
  const auto listener = [&heard](BundleClient& client) {
    // The name is copied into the handler, which runs long after this start function has returned.
    client.add_bundle_message_handler("news", [&heard, name = client.local_player_name()](const Value& message) {
      heard.push_back(name + " " + std::string(*message.text()));
    });
  };
  cliqua.add_client_script_bundle({.name = "news", .start = listener});
  world.join("ann");
  world.join("bob").leave();
  world.join("cid");

  cliqua.send_bundle_message_to_all("news", "rain");
  world.step();
  EXPECT_THAT(heard, ElementsAre("ann rain", "cid rain"));
}

}  // namespace
}  // namespace terravox
