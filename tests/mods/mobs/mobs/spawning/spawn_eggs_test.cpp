
/*
 * Places and throws mob eggs and checks what becomes of the egg and who owns the hatched mob. Ann
 * first gets the egg in hand, then either clicks it onto a node or throws it and waits a second
 * for it to land. What she still wields afterwards tells whether the egg was spent, and chat,
 * dropped items and entities tell what came of it.
 */
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "platform/server/clock.hpp"
#include "tests/mods/mobs/mob_test.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SpawnEggTest : public MobTest {
 protected:
  /// Along +z, and down far enough to land within ten nodes.
  void throw_egg(std::string_view egg) {
    ann().hold(egg);
    ann().client().face(0, 0.1);
    ann().use();
  }
};

TEST_F(SpawnEggTest, EggsHatchUpToTheLimitAndAgainOnceAMobHasExpired) {
  start({.settings = {{"mob_active_limit", "2"}}});
  // Time 0 is night, which keeps daylight from harming the zombie.
  game().clock.set_day_fraction(0);
  ann().place(pig_name, {2, 0, 0});
  EXPECT_EQ(ann().wielded(), "");
  Mob& pig = the_only(pig_name);
  pig.own.order = MobOrder::stand;
  EXPECT_EQ(pig.position(), (Vec3{2, 1, 0}));
  EXPECT_EQ(pig.object().obj_properties().ent_hover_text, "Owned by Ann");

  throw_egg(zombie_name);
  world().run_for(1s);
  EXPECT_TRUE(ann().heard("throwing_sound"));
  Mob& zombie = the_only(zombie_name);
  EXPECT_FALSE(zombie.tamed);
  // A passive, standing zombie neither hunts Ann nor wanders off while the limit is tested.
  zombie.own.passive = true;
  zombie.own.order = MobOrder::stand;
  zombie.state = MobState::stand;

  // Pig and zombie fill the limit of 2. A placed egg then stays in hand, while a thrown one has
  // already left it and comes back as a dropped item, under the plain pig name even for a tamed
  // egg.
  ann().place(pig_name, {-2, 0, 0});
  EXPECT_EQ(ann().wielded(), pig_name);
  EXPECT_THAT(ann().chat(), Contains("Active Mob Limit Reached!  (2 / 2)"));
  throw_egg("creatures:pig_set");
  world().run_for(1s);
  EXPECT_THAT(world().dropped_items(), ElementsAre(pig_name));

  ann().go({0, 0, -15});
  EXPECT_NEAR(zombie.lifetimer(), 900, 3);
  // Both timers run out, but the owned pig survives: with the newly placed one there are two pigs
  // again.
  zombie.own.lifetimer = pig.own.lifetimer = 2;
  world().run_for(3s);
  EXPECT_THAT(world().entities(zombie_name), IsEmpty());
  ann().place(pig_name, {2, 0, -15});
  EXPECT_EQ(world().entities(pig_name).size(), 2U);
}

TEST_F(SpawnEggTest, OnlyACreativeSinglePlayerKeepsAnEggAndNeverAPlacedTamedOne) {
  for (const bool multiplayer : {false, true}) {
    start({.settings = {{"creative_mode", "true"}}, .multiplayer = multiplayer});
    ann().place(pig_name, {2, 0, 0});
    // The egg is gone exactly when the game is multiplayer, even though creative mode is on in
    // both rounds.
    EXPECT_EQ(ann().wielded().empty(), multiplayer);
    ann().place("creatures:pig_set", {-2, 0, 0});
    EXPECT_EQ(ann().wielded(), "");
    throw_egg("creatures:pig_set");
    EXPECT_EQ(ann().wielded().empty(), multiplayer);
  }
  EXPECT_EQ(game().items.find_item("creatures:pig_set")->item_title, "Pig Egg (Tamed)");
}

TEST_F(SpawnEggTest, ProtectionAndClickableNodesKeepTheEggInHand) {
  start();
  bool was_clicked = false;
  const auto click = [&](Game&, NodePos, Node, PlayerHandle, ItemPile&, const AimTarget&) {
    was_clicked = true;
    return PileResult();
  };
  // The leading colon is not part of the name, which is why the node is placed as test:button.
  game().items.define_node(":test:button", {.handle_node_right_click = click});
  world().put({2, -1, 0}, "test:button");
  // Sneaking does not bypass the button: its handler runs and no egg is used.
  ann().client().hold_keys({.sneak = true});
  ann().place(pig_name, {2, 0, 0});
  EXPECT_TRUE(was_clicked);
  EXPECT_EQ(ann().wielded(), pig_name);

  game().operations.position_protected = [](NodePos, std::string_view name) { return name == "Ann"; };
  ann().place(pig_name, {-2, 0, 0});
  EXPECT_EQ(ann().wielded(), pig_name);
  EXPECT_THAT(world().entities(pig_name), IsEmpty());
}

TEST_F(SpawnEggTest, AThrownEggBelongsToAThrowerWhoHasLeft) {
  start({.multiplayer = true});
  // Bob keeps a player near the landing spot after Ann has gone.
  world().join("Bob").go({-5, 0, -5});
  throw_egg(pig_name);
  ann().leave();
  world().run_for(1s);
  // Ownership is held by name, so it can still be given to an absent player.
  EXPECT_EQ(the_only(pig_name).owner(), "Ann");
}

TEST_F(SpawnEggTest, AnEggOfAnOldNameIsUsedUpAndItsMobStaysWild) {
  start({}, [](Mobs& framework) {
    framework.alias_mob("old:pig", pig_name);
    framework.register_egg(":old:pig", {"Old Egg", "egg.png"});
  });
  // The alias turns the old name into a current pig, but this way of hatching leaves it untamed.
  ann().place("old:pig", {2, 0, 0});
  EXPECT_EQ(ann().wielded(), "");
  EXPECT_FALSE(the_only(pig_name).tamed);
}

}  // namespace
}  // namespace terravox
