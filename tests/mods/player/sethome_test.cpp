/*
 * Two players set, visit and manage homes through chat commands and the /homes form. Ann is
 * usually the owner and Bob the visitor, and they start at different nodes so that a teleport
 * shows in place_of(). Homes are kept as player attributes, which some tests read or write
 * directly to reach cases that the commands would not produce. The world is on disk, so a restart
 * really has to load them again.
 */
#include "mods/player/sethome/sethome.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/accounts/accounts.hpp"
#include "builtin/game/operations.hpp"
#include "mods/load_order.hpp"
#include "mods/player/player_api/player_api.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr NodePos mine{5, 0, 5};

class HomeTest : public testing::Test {
 protected:
  HomeTest() {
    ann.go(mine);
    bob.go({0, 0, 0});
  }

  // Players stand at y = -0.5 on the ground, which counts as node 0 here.
  static NodePos place_of(TestPlayer& player) { return nearest_node(player.handle().obj_position()); }
  // A missing description and an empty one look the same to the tests.
  std::string stored_description() { return ann.handle().player_attr_read("sethome:public_desc").value_or(""); }

  TestWorld world{{.mods = load_all_mods, .multiplayer = true, .on_disk = true}};
  TestPlayer& ann = world.join("Ann");
  TestPlayer& bob = world.join("Bob");
};

TEST_F(HomeTest, HomesAreSetVisitedAndKeptOverARestart) {
  ann.events.clear();
  ann.say("/home");
  EXPECT_THAT(ann.chat(), ElementsAre("issued command: /home", "Home position is not set!",
                                      "Set a Home position using \"/sethome\""));
  EXPECT_EQ(ann.say("/sethome"), "Home position set!");
  EXPECT_EQ(bob.say("/home Ann"), "Player \"Ann\" haven't public Home!");
  EXPECT_EQ(ann.say("/sethome public name Mine"), "Other players can teleport to you using \"/home Ann\"");
  // Ann moves off so that her /home after the restart has a distance to cover.
  ann.go({-5, 0, 0});

  world.restart();
  // A public home can be visited only while its owner is in the game, so Bob is refused until Ann
  // has joined too.
  EXPECT_EQ(world.join("Bob").say("/home Ann"), "Player \"Ann\" is not in the game!");
  world.join("Ann");
  bob.say("/homes");
  EXPECT_EQ(bob.form().find_button("->Ann")->caption, "Mine");
  bob.press("->Ann");
  EXPECT_EQ(bob.chat().back(), "Teleported to \"Ann\" Home!");
  EXPECT_EQ(place_of(bob), mine);

  EXPECT_EQ(ann.say("/home"), "Teleported to Home!");
  EXPECT_EQ(place_of(ann), mine);
}

TEST_F(HomeTest, DescriptionsAreStoredEscapedAndOnlyTheFormCutsThem) {
  const std::string letters(23, 'a');
  // The first text stays longer than the form would allow, as the command escapes but does not
  // cut. "publicity" is taken as "public" with the default name.
  const std::pair<std::string, std::string> commands[] = {
      {"public name a]b;" + letters, "a\\]b\\;" + letters}, {"publicity", "My Home"}, {"name public", ""}};
  for (const auto& [param, stored] : commands) {
    ann.say("/sethome " + param);
    EXPECT_EQ(stored_description(), stored) << param;
  }
  EXPECT_EQ(ann.say("/sethome foo"), "Wrong parameter! Please, check input");

  // The form cuts the escaped text to 24 bytes without splitting a character or an escape. "é" and
  // the escaped comma need two bytes after 23 letters and are dropped whole; 13 backslashes become
  // 26 bytes, of which 12 pairs stay.
  const std::pair<std::string, std::string> entries[] = {{letters + "bcd", letters + "b"},
                                                         {letters + "é", letters},
                                                         {letters + ",", letters},
                                                         {std::string(13, '\\'), std::string(24, '\\')},
                                                         {"", "My Home"},
                                                         {"a,b", "a\\,b"}};
  ann.say("/homes");
  for (const auto& [typed, stored] : entries) {
    ann.press("set_public_home");
    ann.submit({{"confirm_set_public_home", std::nullopt}, {"home_name", typed}});
    EXPECT_EQ(stored_description(), stored) << typed;
  }
  EXPECT_EQ(ann.form().find_button("->Ann")->caption, "a,b");
}

TEST_F(HomeTest, TheMenuAsksBeforeItChangesAHome) {
  ann.say("/sethome public");
  ann.say("/homes");
  ann.press("set_home");
  // Pressing the button only asks; after "cancel_set" the home is still not set.
  EXPECT_THAT(ann.form().labels, ElementsAre("Are you sure you want to update your Private Home point at (5,-0.5,5)?"));
  ann.press("cancel_set");
  EXPECT_THAT(ann.form().labels, Contains("Private Home point:\nnot set!"));

  for (const char* button : {"set_home", "confirm_set_home", "remove_public_home", "confirm_remove_public_home"}) {
    ann.press(button);
  }
  EXPECT_THAT(ann.form().labels, Contains(testing::StartsWith("Private Home point:\n(5,")));
  EXPECT_THAT(ann.form().labels, Contains("Public Home point:\nnot set!"));
  // The page counter is a button with an empty name. With no public home left it reads 0 of 0, not
  // 1 of 1.
  EXPECT_EQ(ann.form().find_button("")->caption, "Page: 0 of 0");
}

TEST_F(HomeTest, PagingStaysInsideTheListAndClosingForgetsThePage) {
  // Ten homes, "a" to "j", fill one page up to "h" and leave "i" and "j" for the second. "prev" on
  // the first page and "next" on the last stay where they are.
  for (char letter = 'a'; letter < 'k'; ++letter) world.join(std::string(1, letter)).say("/sethome public");
  ann.say("/homes");
  const std::pair<std::string_view, int> turns[] = {{"prev", 1}, {"next", 2},  {"next", 2}, {"prev", 1},
                                                    {"last", 2}, {"first", 1}, {"last", 2}};
  for (const auto& [button, page] : turns) {
    ann.press(button);
    EXPECT_EQ(ann.form().find_button("->h") != nullptr, page == 1) << button;
    EXPECT_EQ(ann.form().find_button("->i") != nullptr, page == 2) << button;
  }
  ann.press("exit");
  ann.say("/homes");
  EXPECT_EQ(ann.form().find_button("")->caption, "Page: 1 of 2");
}

TEST_F(HomeTest, AVisitorArrivesAtTheFirstFreeSpotOrNotAtAll) {
  ann.say("/sethome public");
  world.put(mine, "default:stone");
  bob.say("/home Ann");
  EXPECT_EQ(place_of(bob), (NodePos{6, 0, 5}));

  // This removes the ground under the spot that Bob was just given, and the visit is now refused.
  world.put({6, -1, 5}, "air");
  EXPECT_EQ(bob.say("/home Ann"), "Teleportation to this Home is unsafe!");
}

TEST_F(HomeTest, AFarHomeIsLoadedToBeChecked) {
  // Written directly, since nobody has been near x = 2000. The area has to be loaded before its
  // nodes can be judged.
  ann.handle().player_attr_write("sethome:public", "(2000,-0.5,0)");
  bob.say("/home Ann");
  EXPECT_EQ(place_of(bob), (NodePos{2000, 0, 0}));
}

TEST_F(HomeTest, APublicHomeNeedsDryUnprotectedGround) {
  world.game().operations.position_protected = [](NodePos pos, std::string_view) { return pos == mine; };
  world.put({2, 1, 2}, "default:water_source");
  // Each spot breaks one rule: the first is protected, the second has water one node above the
  // feet, and the third hangs in the air.
  for (const NodePos spot : {mine, NodePos{2, 0, 2}, NodePos{0, 3, 0}}) {
    ann.go(spot);
    EXPECT_EQ(ann.say("/sethome public"), "You cannot set Public Home on this place!");
  }
  EXPECT_FALSE(ann.handle().player_attr_read("sethome:public"));
}

TEST_F(HomeTest, NeitherASeatedPlayerNorOneWithoutInteractTravels) {
  ann.say("/sethome");
  ann.say("/sethome public");
  ann.go({0, 0, 3});
  world.mod<PlayerApi>().set_animation(ann.handle(), "sit");
  EXPECT_EQ(ann.say("/home"), "You should stand to teleport!");
  EXPECT_NE(place_of(ann), mine);

  // The new set replaces Bob's privileges, so "interact" is gone. The form still opens, but its
  // buttons neither answer nor move him.
  world.game().accounts.store_player_privileges("Bob", {"shout"});
  bob.say("/homes");
  bob.events.clear();
  bob.press("confirm_set_home");
  bob.press("->Ann");
  EXPECT_THAT(bob.chat(), testing::IsEmpty());
  EXPECT_NE(place_of(bob), mine);
}

}  // namespace
}  // namespace terravox
