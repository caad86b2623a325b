/*
 * Sends chat command lines as a player and holds each reply to its exact text, then looks at
 * positions, inventories, nodes or the log to see that the command did what it said. Most tests
 * share a multiplayer world where root holds every privilege and anna only the defaults, so the
 * same command can be tried with and without permission. Lists of exchanges run in order on one
 * world, and later lines often depend on earlier ones. The closing test runs nearly the whole
 * command registry on absurd parameters.
 */
#include "builtin/game/commands/chat_commands.hpp"

#include <gmock/gmock.h>

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/registration.hpp"
#include "platform/objects/objects.hpp"
#include "support/errors.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Holds views only, so both texts must outlive the check, as string literals do.
struct Exchange {
  std::string_view line;
  std::string_view answer;
};

// Says the lines one after another. A wrong answer does not stop the rest, and the failing line is
// printed with it.
void expect_answers(TestPlayer& player, std::initializer_list<Exchange> exchanges) {
  for (const auto& [line, answer] : exchanges) EXPECT_EQ(player.say(line), answer) << line;
}

TEST(SinglePlayerCommandsTest, ThePlayerMakesThemselfAdmin) {
  TestWorld world({.mods = load_fixture_mod});
  TestPlayer& ann = world.join("ann");
  EXPECT_EQ(ann.say("/giveme stone 5"), "You don't have permission to run this command (missing privileges: give)");
  // The single player holds privs from the start, which is what lets them take the others.
  ann.say("/grantme all");
  ann.go({3, 0, 4});
  expect_answers(ann, {{"/giveme stone 5", "\"fixture:stone 5\" added to inventory."},
                       {"/time 6:00", "Time of day changed."},
                       {"/time", "Current time is 6:00"},
                       {"/spawn", "The spawn point is not set!"},
                       {"/setspawn", "The spawn point are set to (3,-0.5,4)"}});
  // The bare name stone was given, and the item arrives under its full name.
  EXPECT_EQ(ann.wielded(), "fixture:stone 5");

  // Moves away from the spawn point, so that the position checked below can only come from the
  // teleport.
  ann.go({20, 0, 0});
  expect_answers(ann, {{"/spawn", "Teleporting to spawn..."},
                       {"/pulverize", "An item was pulverized."},
                       {"/pulverize", "Unable to pulverize, no item in hand."}});
  EXPECT_EQ(ann.handle().obj_position(), (Vec3{3, -0.5, 4}));
  EXPECT_TRUE(world.logged("ann pulverized \"fixture:stone 5\""));
}

class ChatCommandsTest : public testing::Test {
 protected:
  ChatCommandsTest() {
    // Runs after the members are initialised, so root has already joined.
    root.say("/grantme all");
    // The leading colon lifts the rule that a name starts with the registering mod's prefix. The
    // entity is then known as test:post.
    define_entity(world.game(), ":test:post", {.make_entity = [](Game&) { return std::make_unique<Entity>(); }});
  }

  // Looks only at the latest chat line each time, so a line that is followed by another before the
  // next look is missed. Gives up after 60 seconds of world time and returns false.
  bool waits_for_line(TestPlayer& player, std::string_view start) {
    return world.run_until([&] { return player.chat().back().starts_with(start); }, 60s);
  }

  TestWorld world{{.mods = load_fixture_mod,
                   .settings = {{"name", "root"}, {"enable_rollback_recording", "true"}},
                   .multiplayer = true}};
  TestPlayer& root = world.join("root");
  TestPlayer& anna = world.join("anna");
};

TEST_F(ChatCommandsTest, DispatchesOnlyLinesThatBeginWithASlash) {
  // The name must follow the slash directly and in the right case. Spaces before the parameters
  // are dropped, but a trailing one is kept, as the reply to /me shows.
  expect_answers(anna, {{"/", "-!- Empty command"},
                        {"/ me", "-!- Empty command"},
                        {"/ME", "-!- Invalid command: ME"},
                        {"/me    waves ", "* anna waves "},
                        {"/admin", "The administrator of this server is root."},
                        {"/time 6:00", "You don't have permission to run this command (missing privilege: settime)."},
                        {"/pm root hi there", "Message sent."},
                        {"/msg root", "Invalid usage, see /help msg."},
                        {"/m bob hi", "The player bob is not online."}});
  EXPECT_EQ(root.chat().back(), "PM from anna: hi there");
  // The slash is not the first character, so this is ordinary chat that everybody sees.
  anna.say("hello /me");
  EXPECT_THAT(root.chat().back(), EndsWith("hello /me"));

  // With no privileges left, the refusal has to name both that /spawnentity needs.
  world.game().accounts.store_player_privileges("anna", {});
  EXPECT_THAT(anna.say("/spawnentity x"), EndsWith("(missing privileges: give, interact)"));
  // An alias may not take a name that is already in use, nor lead to a command that does not
  // exist.
  EXPECT_THROW(world.game().commands.alias_chat_command("tp", "me"), ModError);
  EXPECT_THROW(world.game().commands.alias_chat_command("new", "missing"), ModError);
}

TEST_F(ChatCommandsTest, HelpListsWhatTheCallerMayUse) {
  // The spaces around the names keep them from matching inside other words. The list leaves out
  // what anna may not use, yet asking for /kick by name still explains it.
  EXPECT_THAT(anna.say("/help"), testing::AllOf(HasSubstr(" msg "), Not(HasSubstr(" kick "))));
  expect_answers(anna, {{"/help kick", "/kick <name> [<reason>]: Kick a player"},
                        {"/help spawn", "/spawn: Teleport to the spawn point"},
                        {"/help foo", "Command not available: foo"}});
}

TEST_F(ChatCommandsTest, TeleportsToPositionsAndBesidePlayers) {
  anna.go({10, 0, 0});
  // Blocks the spot on one side of anna, so a teleport to her has to end on the other side, at x =
  // 9.
  world.put({11, 0, 0}, "fixture:stone");
  // Commas and spaces both separate coordinates, and replies show one decimal. "1e3" is not read
  // as a coordinate, so that text is tried as a player name. In the last line root stands at x = 9
  // and anna lands beside him at x = 10.
  expect_answers(root, {{"/tp 10 20,  -30.25", "Teleporting to (10,20,-30.2)"},
                        {"/tp 31001,0,0", "Cannot teleport out of map bounds!"},
                        {"/tp anna 0,-31001,0", "Cannot teleport out of map bounds!"},
                        {"/tp 1e3,0,0", "Invalid parameters (\"1e3,0,0\") or player not found (see /help teleport)"},
                        {"/tp anna", "Teleporting to anna at (9,-0.5,0)"},
                        {"/tp anna 1,2,3", "Teleporting anna to (1,2,3)"},
                        {"/tp anna root", "Teleporting anna to root at (10,-0.5,0)"}});
  EXPECT_EQ(anna.handle().obj_position(), (Vec3{10, -0.5, 0}));

  // This covers moving oneself; moving others takes the bring privilege as well.
  anna.grant("teleport");
  // An attached object cannot be teleported, whether its player or somebody else asks.
  anna.handle().obj_attach_to(root.handle());
  expect_answers(anna, {{"/tp bob", "You don't have permission to teleport other players (missing bring privilege)"},
                        {"/tp 0,0,0", "Can't teleport, you're attached to an object!"}});
  EXPECT_EQ(root.say("/tp anna 0,0,0"), "Can't teleport, player is attached to an object!");
}

TEST_F(ChatCommandsTest, SetsOnlyATimeThatIsOne) {
  // A negative time wraps round the day of 24000 units: -6000 becomes 18000, which is 18:00. The
  // minute too large for an integer must be reported as out of range, not wrapped into a valid
  // one. The last line shows that no failed attempt moved the clock.
  expect_answers(root, {{"/settime -6000", "Time of day changed."},
                        {"/time 25:00", "Invalid hour (must be between 0 and 23 inclusive)."},
                        {"/time 1:99999999999", "Invalid minute (must be between 0 and 59 inclusive)."},
                        {"/time 1e999", "Invalid time."},
                        {"/time 6:", "Invalid time."},
                        {"/time", "Current time is 18:00"}});
  // Since 7 and 60 share no factor, the 206 times tried include every minute of the hour. Each
  // must come back unchanged, which a conversion that loses a fraction would break.
  for (int minute = 0; minute < 24 * 60; minute += 7) {
    const std::string time = fmt::format("{}:{:02}", minute / 60, minute % 60);
    root.events.clear();
    root.say("/time " + time);
    ASSERT_EQ(root.say("/time"), "Current time is " + time);
  }
}

TEST_F(ChatCommandsTest, ReadsAndWritesSettings) {
  // Without -n a setting must already exist, so the same kind of line fails at first and works
  // once foo has been created.
  expect_answers(root, {{"/set foo", "foo = <not set>"},
                        {"/set foo bar", "Failed. Use '/set -n <name> <value>' to create a new setting."},
                        {"/set -n foo bar", "foo = bar"},
                        {"/set foo two words", "foo = two words"},
                        {"/set foo", "foo = two words"},
                        {"/set -n a=b c", "Failed. Invalid setting name."},
                        {"/set", "Invalid parameters (see /help set)."}});
}

TEST_F(ChatCommandsTest, GivesWhatFitsAndClearsInventories) {
  // The order matters: the pick takes the first slot, the dirt fills whatever room is left, and
  // only then does the glass find no place.
  expect_answers(root, {{"/giveme ignore", "Giving 'ignore' is not allowed"},
                        {"/giveme nothing", "Cannot give an unknown item"},
                        {"/giveme dirt 0", "Cannot give an empty item"},
                        {"/give anna ", "Name and ItemString required"},
                        {"/give bob dirt", "bob is not a known player"},
                        {"/give anna pick 1 500", "\"fixture:pick 1 500\" added to anna's inventory."},
                        {"/give anna dirt 60000", "\"fixture:dirt 60000\" partially added to anna's inventory."},
                        {"/give anna glass", "\"fixture:glass\" could not be added to anna's inventory."}});
  EXPECT_EQ(anna.chat().back(), "\"fixture:glass\" could not be added to inventory.");
  EXPECT_EQ(anna.slot("main"), "fixture:pick 1 500");

  // Clearing another player's inventory needs a privilege of its own.
  EXPECT_THAT(anna.say("/clearinv root"), EndsWith("(missing privilege: server)"));
  EXPECT_EQ(root.say("/clearinv anna"), "Cleared anna's inventory.");
  EXPECT_TRUE(anna.inventory().inv_list_is_empty("main"));
}

TEST_F(ChatCommandsTest, SpawnsAndClearsEntities) {
  expect_answers(root, {{"/spawnentity test:post 1,2,3", "\"test:post\" spawned."},
                        {"/spawnentity test:post 1e9,0,0", "\"test:post\" could not be spawned."},
                        {"/spawnentity test:post here", "Invalid parameters ('test:post here')"},
                        {"/spawnentity test:ghost", "Cannot spawn an unknown entity"},
                        {"/clearobjects some", "Invalid usage, see /help clearobjects."}});
  // Also shows that none of the failed attempts above left an entity. It has to stop the test,
  // because the next line reads the first element.
  ASSERT_EQ(world.entities("test:post").size(), 1U);
  // The entity appears one node above the position given, at y = 3 for 2.
  EXPECT_EQ(world.entities("test:post")[0].obj_position(), (Vec3{1, 3, 3}));

  EXPECT_EQ(root.say("/clearobjects"), "*** Cleared all objects.");
  EXPECT_TRUE(world.entities("test:post").empty());
}

TEST_F(ChatCommandsTest, KillsKicksBansAndRemovesPlayers) {
  expect_answers(root, {{"/kill anna", "anna has been killed."},
                        {"/kill anna", "anna is already dead."},
                        {"/remove_player anna", "Player \"anna\" is connected, cannot remove."},
                        {"/ban", "The ban list is empty."}});
  EXPECT_EQ(root.say("/kick anna too loud"), "Kicked anna");
  EXPECT_TRUE(world.logged("root kicks anna with reason \"too loud\""));
  // A kick only ends the connection, so anna may come straight back.
  ASSERT_TRUE(anna.join());
  // The entry joins an address and the name with a bar. The address is left open in the pattern.
  EXPECT_THAT(root.say("/ban anna"), testing::MatchesRegex("Banned .+\\|anna\\."));
  EXPECT_FALSE(anna.handle());
  EXPECT_FALSE(anna.join());

  // Anna is offline by now, so the kick fails, while the removal refused earlier goes through.
  expect_answers(root, {{"/kick anna", "Failed to kick player anna"},
                        {"/unban anna", "Unbanned anna"},
                        {"/unban anna", "Failed to unban player/IP."},
                        {"/remove_player anna", "Player \"anna\" removed."},
                        {"/set enable_damage false", "enable_damage = false"},
                        {"/kill", "Players can't be killed, damage has been disabled."}});
  ASSERT_TRUE(anna.join());
  // She was killed earlier, but a removed player starts anew.
  EXPECT_EQ(anna.handle().obj_health(), full_health);
}

TEST_F(ChatCommandsTest, EmergesRelightsAndDeletesAreas) {
  // The corners may come in either order. Map blocks are 16 nodes wide, so x from 992 to 1023 and
  // z from 0 to 31 take two blocks each, and one in height makes 4.
  EXPECT_EQ(root.say("/emergeblocks (1023,0,0) (992,0,31)"),
            "Started emerge of area ranging from (1023,0,0) to (992,0,31)");
  ASSERT_TRUE(waits_for_line(root, "Finished emerging 4 blocks in "));
  EXPECT_TRUE(world.map().read_node({1000, 0, 20}).is_air());

  world.put({1000, 0, 20}, "fixture:lamp");
  // The word here stands for root's own position, (0,-0.5,0), and a radius of 2 reaches from -2.5
  // to 1.5 in height. A radius that is not finite counts as 0, while 1e30 is finite and is turned
  // down for the size of its area.
  root.go({0, 0, 0});
  expect_answers(
      root,
      {{"/deleteblocks (1000,0,20) (1000,0,20)", "Successfully cleared area ranging from (1000,0,20) to (1000,0,20)"},
       {"/fixlight here 2", "Successfully reset light in the area ranging from (-2,-2.5,-2) to (2,1.5,2)"},
       {"/fixlight here 1e999", "Successfully reset light in the area ranging from (0,-0.5,0) to (0,-0.5,0)"},
       {"/fixlight (40000,0,0) (40000,0,0)", "Failed to load one or more blocks in area"},
       {"/deleteblocks here 1e30", "That area is too large (at most 262144 map blocks)."},
       {"/emergeblocks 1,2,3", "Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)"}});
  // Checks only that the lamp is gone, not what is in its place.
  EXPECT_NE(world.name_at({1000, 0, 20}), "fixture:lamp");
}

TEST_F(ChatCommandsTest, ALongEmergeReportsItsProgress) {
  // These corners lie in blocks 62 and 562 along x, which makes 501 blocks, enough for a progress
  // message before the end.
  root.say("/emergeblocks (1000,0,0) (9000,0,0)");
  EXPECT_TRUE(waits_for_line(root, "emergeblocks update: "));
  EXPECT_TRUE(waits_for_line(root, "Finished emerging 501 blocks"));
}

TEST_F(ChatCommandsTest, FindsAndRevertsWhatAPlayerDid) {
  anna.place("fixture:dirt", {2, 0, 0});
  // Gives the placement the age that the report below states, and puts it out of reach of a
  // rollback of one second.
  world.run_for(3s);
  expect_answers(root, {{"/rollback_check 0 10 101", "That limit is too high!"},
                        {"/rollback_check 1", "Punch a node (range=1, seconds=86400s, limit=5)"}});
  // Chat is read from these events, so the exact list below starts empty.
  root.events.clear();
  // With a range of 1, punching the node underneath finds the dirt above it. The second punch adds
  // no line, because one /rollback_check covers a single punch.
  root.punch(NodePos{2, -1, 0});
  root.punch(NodePos{2, 0, 0});
  EXPECT_THAT(root.chat(),
              ElementsAre("Checking (2,-1,0)...", "(2,0,0) player:anna air -> fixture:dirt 3 seconds ago."));

  // One second back does not reach the placement, so the dirt stays. The next call gives no time
  // and goes back 60 seconds.
  root.say("/rollback :player:anna 1");
  EXPECT_EQ(world.name_at({2, 0, 0}), "fixture:dirt");
  EXPECT_THAT(root.say("/rollback anna"), EndsWith("Reverting actions succeeded."));
  EXPECT_THAT(root.chat(), Contains("Reverting actions of player:anna since 60 seconds."));
  EXPECT_EQ(world.name_at({2, 0, 0}), "air");
}

TEST_F(ChatCommandsTest, ShutsDownAfterTheDelayUnlessCancelled) {
  // Returns true as soon as the server wants to stop, or false once the given time has run out.
  const auto stops_within = [&](auto time) {
    return world.run_until([&] { return world.game().server.should_stop(); }, time);
  };
  root.say("/shutdown 2");
  // A negative delay cancels the pending shutdown, so waiting past its 2 seconds changes nothing.
  root.say("/shutdown -1");
  EXPECT_FALSE(stops_within(3s));

  root.say("/shutdown 2 yes Back soon");
  EXPECT_FALSE(stops_within(1s));
  // One second has already passed, so the 2-second delay ends within this wait.
  EXPECT_TRUE(stops_within(2s));
}

TEST_F(ChatCommandsTest, AShutdownDelayThatIsNotFiniteIsNoDelay) {
  // 1e999 is beyond the range of a double, and the server stops at once instead of waiting
  // forever.
  EXPECT_EQ(root.say("/shutdown 1e999"), "*** Server shutting down (operator request).");
  EXPECT_TRUE(world.game().server.should_stop());
}

TEST_F(ChatCommandsTest, NoCommandFailsOnAbsurdParameters) {
  // Forty nines exceed a 64-bit integer and a float, but still fit a double.
  const std::string huge(40, '9');
  const std::string absurdities[] = {"",
                                     "nan",
                                     "{}%s\\",
                                     "-1e308",
                                     "1e308",
                                     huge + " " + huge,
                                     "here " + huge,
                                     ":",
                                     "dirt " + huge + " -" + huge,
                                     "anna " + huge,
                                     "(1e99,0,0) (1e99,0,0)"};
  // Goes through the registry itself, so a command added later is tried without a change here.
  for (const auto& [name, command] : world.game().commands.chat_command_registry()) {
    for (const std::string& parameters : absurdities) {
      // Most of these texts would make /shutdown stop the server at once, which is the very thing
      // checked below. Only the two huge finite delays are tried: the negative one cancels, and
      // the other never runs out here.
      if (name == "setpassword" || (name == "shutdown" && !parameters.ends_with("e308"))) continue;
      // Called directly, without the privilege check or the parsing of a chat line.
      command->command_fn(world.game(), "root", parameters);
    }
    // Lets a command that waits for a punch, as /rollback_check does, go on with its absurd
    // parameters.
    root.punch(NodePos{1, -1, 0});
    world.step();
    ASSERT_FALSE(world.game().server.should_stop()) << name;
  }
}

}  // namespace
}  // namespace terravox
