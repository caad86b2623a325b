/*
 * Sends a client's actions (digging, punching, placing, using, dropping) to the server and checks
 * the verdict text together with what happened to nodes, items and health. Refusals are compared
 * word for word, so these tests also fix which check speaks first. Several handlers deliberately
 * change the player's slot, items or life in the middle of an action, because the server writes a
 * pile back after the handler returns and must not overwrite what changed meanwhile.
 */
#include "builtin/game/operations.hpp"
#include "tests/platform/players/player_fixture.hpp"

namespace terravox {
namespace {

using testing::Each;
using testing::ElementsAre;

// A floor node next to where the player starts, with an empty place above it.
constexpr NodePos ground{1, -1, 0};
constexpr NodePos beside{1, 0, 0};

class InteractionTest : public PlayerFixture {
 protected:
  // The braces evaluate the calls from left to right, so the dig is started before it is finished.
  std::vector<std::string> try_every_action() {
    Client& client = ann.client();
    return {verdict(client.start_dig(ground).outcome),
            verdict(client.finish_dig()),
            verdict(ann.punch(ground)),
            verdict(ann.use()),
            verdict(ann.right_click(ground)),
            verdict(client.drop_wielded()),
            verdict(ann.take(ann.handle().id(), "main")),
            verdict(client.craft())};
  }

  // Leaves the first player holding a weapon that deals 4 at a full interval of one second, with
  // the opponent two nodes away and within reach.
  TestPlayer& join_opponent() {
    game().items.define_tool(
        ":test:sword", {.dig_capabilities = DigCapabilities{
                            .cap_punch_interval = 1, .cap_damage_groups = {{"fleshy", 4}}, .cap_punch_uses = 100}});
    ann.hold("test:sword");
    TestPlayer& bob = world.join("bob");
    bob.go({0, 0, 2});
    return bob;
  }

  int wear() { return ann.handle().player_wielded_pile().pile_wear(); }
};

TEST_F(InteractionTest, EveryActionNeedsLifeAndInteract) {
  ann.hold("fixture:dirt 5");
  ann.handle().obj_set_health(0);
  EXPECT_THAT(try_every_action(), Each("you are dead"));

  ann.client().request_respawn();
  game().accounts.store_player_privileges("ann", {});
  EXPECT_THAT(try_every_action(), Each("no interact privilege"));
  // Neither the drop, the placing nor the take got through, so all five are left.
  EXPECT_EQ(ann.wielded(), "fixture:dirt 5");
}

TEST_F(InteractionTest, ReachRunsFromTheEyesToTheNearestPoint) {
  world.fill({{4, 1, 0}, {9, 1, 0}}, "fixture:dirt");
  EXPECT_EQ(verdict(ann.punch(NodePos{4, 1, 0})), "done");
  // The near faces lie at x 3.5 and 4.5, and the usual reach ends between them. The nodes form a
  // solid row, so being hidden behind another is not what refuses a punch.
  EXPECT_EQ(verdict(ann.punch(NodePos{5, 1, 0})), "out of reach");

  define_item("test:long_hand", {.reach_distance = 9});
  define_item("test:stub", {.reach_distance = 2});
  ann.inventory().inv_set_slot("hand", 0, world.pile("test:long_hand"));
  ann.hold("fixture:pick");
  // The pick sets no reach, so the hand's 9 applies and the face at 8.5 is within it. An item with
  // its own reach, like the stub below, overrides the hand even when that is shorter.
  EXPECT_EQ(verdict(ann.punch(NodePos{9, 1, 0})), "done");
  ann.hold("test:stub");
  EXPECT_EQ(verdict(ann.punch(NodePos{4, 1, 0})), "out of reach");
}

TEST_F(InteractionTest, OnlyPointableThingsAndTheirFacesCanBeAimedAt) {
  world.put(ground, "fixture:water_source");
  EXPECT_EQ(verdict(ann.punch(beside)), "nothing to point at there");
  EXPECT_EQ(verdict(ann.punch(ground)), "nothing to point at there");
  define_item("test:bucket", {.can_point_liquids = true});
  ann.hold("test:bucket");
  EXPECT_EQ(verdict(ann.punch(ground)), "done");
  // The second position is 20 nodes above the first, not next to it, so it names no face.
  EXPECT_EQ(verdict(ann.client().right_click(AimTarget::at_node({0, -1, 0}, {0, 20, 0}))), "no such face");

  TestPlayer& bob = join_opponent();
  EXPECT_EQ(verdict(ann.punch(ann.handle())), "that cannot be pointed at");
  bob.go({0, 0, 5});
  EXPECT_EQ(verdict(ann.punch(bob.handle())), "out of reach");
  // The handle is kept from before the player leaves, to aim at an object that no longer exists.
  const PlayerHandle gone = bob.handle();
  bob.leave();
  EXPECT_EQ(verdict(ann.punch(gone)), "no such object");
}

TEST_F(InteractionTest, DigsWithTheToolOrElseTheHandWhichSparesIt) {
  EXPECT_EQ(verdict(ann.dig(ground)), "you cannot dig that with this");

  ann.hold("fixture:pick");
  world.put(beside, "fixture:dirt");
  EXPECT_EQ(verdict(ann.dig(beside)), "done");
  // The dirt was dug by the hand, so the pick has no wear; the floor node, which the bare hand
  // could not dig, does wear it.
  EXPECT_EQ(wear(), 0);
  EXPECT_EQ(verdict(ann.dig(ground)), "done");
  EXPECT_GT(wear(), 0);
}

TEST_F(InteractionTest, FinishingEarlyIsReportedAndTheDigGoesOn) {
  std::vector<std::string> cheats;
  game().handlers.add_cheat_handler([&](PlayerHandle, std::string_view kind) { cheats.emplace_back(kind); });
  ann.hold("fixture:pick");
  EXPECT_EQ(ann.client().start_dig(ground).seconds, 0.5);

  world.run_for(0.45s);
  // The dig needs 0.5 seconds. Finishing at 0.45 is refused and reported but does not cancel it,
  // so one step more is enough.
  EXPECT_EQ(verdict(ann.client().finish_dig()), "the dig takes longer");
  world.step();
  EXPECT_EQ(verdict(ann.client().finish_dig()), "done");
  EXPECT_EQ(verdict(ann.client().finish_dig()), "you are not digging");
  // The third finish, with no dig under way, is not reported as cheating.
  EXPECT_THAT(cheats, ElementsAre("dig_finished_early"));
}

TEST_F(InteractionTest, WhatChangesDuringADigIsCheckedAtItsEnd) {
  // Each case starts with the player back in place with a fresh pick, but the changed node and the
  // protection stay. The protection must come last, or it would hold for the cases after it.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { world.put(ground, "fixture:cobble"); }, "the node has changed"},
      {[&] {
         ann.go({20, 0, 0});
       },
       "out of reach"},
      {[&] { ann.hold(""); }, "you cannot dig that with this"},
      {[&] { game().operations.position_protected = [](NodePos, std::string_view) { return true; }; },
       "the node does not give way"},
  };
  for (const auto& [interfere, refusal] : cases) {
    ann.go({0, 0, 0});
    ann.hold("fixture:pick");
    ann.client().start_dig(ground);
    interfere();
    // Longer than the dig takes, so time is not the reason for a refusal.
    world.run_for(1s);
    EXPECT_EQ(verdict(ann.client().finish_dig()), refusal);
  }
}

TEST_F(InteractionTest, PlacingAndDiggingAreHeard) {
  define_node("test:bell", {.item = {.group_ratings = {{"crumbly", 3}}},
                            .node_sound_set = {.dug_sound = SoundSpec{"crack"}, .placed_sound = SoundSpec{"ding"}}});
  ann.place("test:bell", ground.below(), {0, 1, 0});
  EXPECT_FALSE(ann.heard("ding"));
  ann.place("test:bell", beside);
  EXPECT_TRUE(ann.heard("ding"));
  ann.dig(beside);
  EXPECT_TRUE(ann.heard("crack"));
}

TEST_F(InteractionTest, AUsableItemDoesNotDigAndItsResultGoesToItsOwnSlot) {
  define_item("test:apple", {.handle_use = [&](Game&, ItemPile& pile, PlayerHandle, const AimTarget&) {
                // Moves the selection away during the use. The remaining two must go back to slot
                // 0, where the apple was used, and the second use then finds slot 1 empty.
                ann.client().select_slot(1);
                pile.pile_take();
                return pile;
              }});
  ann.hold("test:apple 3");
  EXPECT_EQ(verdict(ann.dig(ground)), "this item is used, and does not dig or punch");
  EXPECT_EQ(verdict(ann.use()), "done");
  EXPECT_EQ(ann.slot("main", 0), "test:apple 2");
  EXPECT_EQ(verdict(ann.use()), "nothing to use");
}

TEST_F(InteractionTest, AnItemThatKillsItsUserIsNotHandedBackAfterTheDeathDrop) {
  // Empties the inventory as a death drop would. The poison handler still returns its pile of
  // nine, and writing that back would create the items a second time.
  game().handlers.add_player_death_handler(
      [](PlayerHandle player) { player.player_inventory_handle().inv_replace_list("main"); });
  define_item("test:poison", {.handle_use = [](Game&, ItemPile& pile, PlayerHandle user, const AimTarget&) {
                user.obj_set_health(0);
                return pile;
              }});
  ann.hold("test:poison 9");
  ann.use();
  EXPECT_EQ(ann.wielded(), "");
}

TEST_F(InteractionTest, APunchNeedsItsIntervalAndWearsTheWeaponOutsideCreative) {
  const PlayerHandle bob = join_opponent().handle();
  ann.punch(bob);
  EXPECT_EQ(bob.obj_health(), 16);
  EXPECT_GT(wear(), 0);

  // A new sword starts without wear, so the last check sees only the creative punch.
  ann.hold("test:sword");
  game().operations.creative_for = [](std::string_view) { return true; };
  world.run_for(0.5s);
  ann.punch(bob);
  // Half the interval has passed since the first punch, so the damage is half of 4 and health goes
  // from 16 to 14.
  EXPECT_EQ(bob.obj_health(), 14);
  EXPECT_EQ(wear(), 0);
}

TEST_F(InteractionTest, APunchHandlerMayTakeOverTheDamageAndTheWeapon) {
  const PlayerHandle bob = join_opponent().handle();
  // Returning true keeps the damage from being dealt. The sword, which the handler has replaced,
  // must not be written back over the dirt.
  game().handlers.add_player_punch_handler([&](PlayerHandle, const Punch&) {
    ann.hold("fixture:dirt");
    return true;
  });
  ann.punch(bob);
  EXPECT_EQ(bob.obj_health(), full_health);
  EXPECT_EQ(ann.wielded(), "fixture:dirt");
}

TEST_F(InteractionTest, WieldsFromBeyondTheHotbarAndDrops) {
  ann.hold("fixture:dirt");
  ann.inventory().inv_set_slot("main", 20, world.pile("fixture:cobble 7"));
  EXPECT_EQ(verdict(ann.client().select_slot(9)), "no such hotbar slot");
  EXPECT_EQ(verdict(ann.client().wield_item("fixture:pick")), "you have no such item");
  EXPECT_EQ(verdict(ann.client().wield_item("fixture:cobble")), "done");
  // Slot 0 holds the dirt, so the cobble is brought from slot 20 into slot 1 and selected there.
  EXPECT_EQ(ann.handle().player_wield_slot(), 1);

  EXPECT_EQ(verdict(ann.client().drop_wielded()), "done");
  EXPECT_EQ(verdict(ann.client().drop_wielded()), "nothing to drop");
  // One drop threw the whole pile of seven as a single item.
  EXPECT_THAT(world.dropped_items(), ElementsAre("fixture:cobble 7"));
}

}  // namespace
}  // namespace terravox
