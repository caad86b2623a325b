/*
 * Takes a horse through its whole use by its owner: taming, putting on tack through the menu,
 * naming, riding, tying to a post and dying. The tack passes through an inventory bound to Ann's
 * name, which the menu opens with a sneaking click, and putting an item there changes the horse at
 * once. What a click does depends on the held item, on sneaking, and on whether the horse is
 * saddled, tied or ridden, so the order of the steps matters in each test.
 */
#include <fmt/format.h>

#include "mods/creatures/mobs_horse/horse_tack.hpp"
#include "mods/mobs/mobs/fighting/death.hpp"
#include "support/text/numbers.hpp"
#include "tests/mods/creatures/creature_test.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::Not;

constexpr char brown_horse[] = "mobs_horse:horse_brown";
// The menu's list in this inventory is called tmp: slot 0 takes the saddle, slot 1 the armour and
// slot 2 the horseshoes.
const InventoryLocation tack_inventory = std::string("mobs_horse:Ann");

class HorseTest : public CreatureTest {
 protected:
  /// A brown horse that Ann has tamed with apples.
  Mob& tamed_horse() {
    Mob& horse = add(brown_horse, {3, 0, 0});
    horse.own.order.reset();
    ann().hold("default:apple 10");
    // Uses up all ten apples, so the horse comes back tamed and Ann's hand is empty.
    click(horse, 10);
    world().step();
    return horse;
  }

  void sneak_click(Mob& horse) {
    ann().client().hold_keys({.sneak = true});
    click(horse);
    // Lets go of sneak again; otherwise later plain clicks would open the menu instead of mounting
    // or feeding.
    ann().client().hold_keys({});
  }

  void put_on(Mob& horse, std::string_view item, int slot) {
    // The menu has to be opened first, as this is what ties the inventory to this horse. A failed
    // assertion below ends only this helper, not the test that called it.
    sneak_click(horse);
    ASSERT_TRUE(ann().put(item, tack_inventory, "tmp", slot));
  }

  std::vector<std::string> menu_labels() { return ann().form().labels; }
};

TEST_F(HorseTest, AnEquippedNamedHorseIsRiddenTiedAndStaysSoAfterARestart) {
  start({.on_disk = true});
  Mob& horse = tamed_horse();
  ASSERT_TRUE(horse.tamed);
  EXPECT_EQ(horse.owner(), "Ann");

  put_on(horse, "mobs:saddle", 0);
  put_on(horse, "mobs_horse:armor_diamond", 1);
  put_on(horse, "mobs_horse:horseshoe_emerald", 2);
  EXPECT_THAT(menu_labels(), Contains("Protection: 70%, Wear: 0%"));
  EXPECT_THAT(menu_labels(), Contains("Speed: 12"));
  EXPECT_THAT(menu_labels(), Contains("Jump height: 8"));
  // The rating is the share of damage that still gets through: 70% protection leaves 30 of 100.
  EXPECT_EQ(horse.object().obj_armor_ratings(), (ArmorRatings{{"fleshy", 30}, {"immortal", 1}}))
      << "the armour protects at once";

  ann().submit({{"horse_name", "Bess"}, {"set_name", std::nullopt}});
  EXPECT_THAT(menu_labels(), Contains("Your Horse: Bess"));
  ann().press("exit");
  EXPECT_EQ(horse.order(), MobOrder::none);

  ann().hold("");
  // A click with the empty hand mounts the saddled horse and the next one dismounts. While Ann
  // rides, the tag shows the health, and the name must return afterwards.
  click(horse);
  EXPECT_EQ(horse.riding.driver, ann().handle());
  EXPECT_EQ(horse.nametag, "Health: " + number_to_text(horse.health) + " of 35");
  click(horse);
  EXPECT_FALSE(horse.riding.driver);
  EXPECT_EQ(horse.nametag, "Bess");

  ann().hold("default:fence_wood");
  click(horse);
  ASSERT_TRUE(tack_of(horse).post);

  world().restart();
  world().join("Ann");
  world().step();
  // The restart makes the old reference useless, so everything is read from the horse that was
  // loaded. Its speed of 12 and its armour rating are not just stored names but must be in force
  // again.
  Mob& after = the_only(brown_horse);
  const HorseTack& tack = tack_of(after);
  EXPECT_TRUE(tack.post);
  EXPECT_TRUE(tack.saddle);
  EXPECT_EQ(tack.armor_item, "mobs_horse:armor_diamond");
  EXPECT_EQ(tack.shoed, "mobs_horse:horseshoe_emerald");
  EXPECT_EQ(after.nametag, "Bess");
  EXPECT_EQ(after.order(), MobOrder::stand);
  EXPECT_EQ(after.riding.max_speed_forward, 12);
  EXPECT_EQ(after.object().obj_armor_ratings(), (ArmorRatings{{"fleshy", 30}, {"immortal", 1}}));
  EXPECT_THAT(after.object().obj_properties().ent_textures[3], testing::StartsWith("mobs_horse_post.png"));
}

TEST_F(HorseTest, ArmourTakenOffStopsProtectingAtOnceAndEachArmourShowsItsProtection) {
  start();
  Mob& horse = tamed_horse();
  const std::pair<std::string_view, std::string_view> armours[] = {
      {"mobs_horse:armor_steel", "25"}, {"mobs_horse:armor_gold", "50"},  {"mobs_horse:armor_emerald", "80"},
      {"mobs_horse:armor_ruby", "60"},  {"mobs_horse:armor_chain", "40"},
  };
  for (const auto& [armour, protection] : armours) {
    put_on(horse, armour, 1);
    EXPECT_THAT(menu_labels(), Contains(fmt::format("Protection: {}%, Wear: 0%", protection))) << armour;
    // The slot takes only one item and must be empty, so each armour is removed before the next is
    // tried.
    ASSERT_TRUE(ann().take(tack_inventory, "tmp", 1));
  }
  EXPECT_THAT(menu_labels(), Contains("Protection: 0%, Wear: 0%"));
  // With nothing in the slot the horse takes full damage again, 100 in place of the 60 it had
  // under the last armour.
  EXPECT_EQ(horse.object().obj_armor_ratings(), (ArmorRatings{{"fleshy", 100}, {"immortal", 1}}));
  EXPECT_FALSE(tack_of(horse).armor_item);
}

TEST_F(HorseTest, TheMenuTakesOneFittingItemIntoAnEmptySlotAndOnlyFromItsOwner) {
  start({.multiplayer = true});
  Mob& horse = tamed_horse();
  sneak_click(horse);
  // Five saddles are offered and one is taken, which leaves four with Ann.
  ASSERT_TRUE(ann().put("mobs:saddle 5", tack_inventory, "tmp", 0));
  EXPECT_EQ(ann().count("mobs:saddle"), 4);
  EXPECT_FALSE(ann().put("mobs_horse:armor_gold", tack_inventory, "tmp", 0));
  // Slot 2 is still empty, so here the saddle can only be refused for being the wrong kind of
  // item.
  EXPECT_FALSE(ann().put("mobs:saddle", tack_inventory, "tmp", 2));
  EXPECT_FALSE(ann().put("mobs:saddle", tack_inventory, "tmp", 0)) << "the slot is taken";

  world().join("Bob").go({0, 0, 1});
  world().player("Bob").hold("default:apple");
  const double health = horse.health;
  world().player("Bob").right_click(horse.object());
  EXPECT_EQ(horse.food, 0) << "another player's food is refused";
  EXPECT_EQ(horse.health, health);
}

TEST_F(HorseTest, TheNameIsCutAtTheLastWholeCharacterWithinItsBytes) {
  start();
  Mob& horse = tamed_horse();
  sneak_click(horse);
  // The accented letter takes bytes 25 and 26. It does not fit as a whole, so it is dropped
  // together with what follows, and no half character is left in the name.
  const std::string name = std::string(24, 'a') + "\xc3\xa9" + "b";
  ann().submit({{"horse_name", name}});
  EXPECT_EQ(horse.nametag, std::string(24, 'a'));
}

TEST_F(HorseTest, ATiedHorseIgnoresTheEmptyHandAndFoodUntilAnotherPostClickFreesIt) {
  start();
  Mob& horse = tamed_horse();
  ann().hold("default:fence_wood");
  click(horse);
  EXPECT_FALSE(tack_of(horse).post) << "an unsaddled horse is not tied";

  // The same click that failed above succeeds once the saddle is on, with the menu closed first.
  put_on(horse, "mobs:saddle", 0);
  ann().press("exit");
  ann().hold("default:fence_wood");
  click(horse);
  ASSERT_TRUE(tack_of(horse).post);
  // Gives the horse time to wander off, which a tied one must not do.
  world().step(200);
  EXPECT_EQ(horse.state, MobState::stand);
  EXPECT_EQ(horse.order(), MobOrder::stand);

  // Well below the full health of 35, so that an accepted apple would show.
  horse.health = 20;
  for (const std::string_view held : {"", "default:apple"}) {
    ann().hold(held);
    click(horse);
    EXPECT_EQ(horse.health, 20) << held;
    EXPECT_FALSE(horse.riding.driver) << "a tied horse is not mounted";
  }
  ann().hold("");
  // Being tied blocks mounting and feeding, but the owner can still open the menu.
  sneak_click(horse);
  EXPECT_THAT(menu_labels(), Contains("Your Horse"));

  ann().hold("default:fence_wood");
  click(horse);
  EXPECT_FALSE(tack_of(horse).post);
  EXPECT_FALSE(horse.own.follow);
  // The apple that was refused a moment ago now heals, so it was the post that held it back.
  ann().hold("default:apple");
  click(horse);
  EXPECT_GT(horse.health, 20);
}

TEST_F(HorseTest, ARiddenHorseIsFedNotRemountedIgnoresItsRidersPunchKeepsANewNameAndDropsItsTackWhenItDies) {
  start();
  Mob& horse = tamed_horse();
  put_on(horse, "mobs:saddle", 0);
  put_on(horse, "mobs_horse:horseshoe_steel", 2);
  ann().press("exit");
  ann().hold("default:apple");
  // The horse is saddled, rideable and hurt, so the click could feed or mount; the held apple
  // decides for feeding.
  horse.health = 20;
  click(horse);
  EXPECT_FALSE(horse.riding.driver);
  EXPECT_GT(horse.health, 20);

  ann().hold("");
  click(horse);
  ASSERT_EQ(horse.riding.driver, ann().handle());
  const double health = horse.health;
  ann().punch(horse.object());
  EXPECT_EQ(horse.health, health);

  sneak_click(horse);
  // Renaming during the ride must replace the name kept for later as well as the tag on show.
  // Otherwise getting off would bring back the earlier text.
  ann().submit({{"horse_name", "Star"}});
  EXPECT_EQ(horse.nametag, "Star") << "the new name shows in place of the health";
  ann().press("exit");
  click(horse);
  EXPECT_FALSE(horse.riding.driver);
  EXPECT_EQ(horse.nametag, "Star");
  click(horse);
  ASSERT_EQ(horse.riding.driver, ann().handle());

  // Ann is riding again at this point, so the death has to release her as well as drop the tack.
  horse.health = 0;
  EXPECT_TRUE(check_for_death(horse, {}));
  EXPECT_FALSE(ann().handle().obj_attachment_parent());
  const std::vector<std::string> dropped = world().dropped_items();
  EXPECT_THAT(dropped, Contains("mobs:saddle"));
  EXPECT_THAT(dropped, Contains("mobs_horse:horseshoe_steel"));
  // No armour was put on, so none may appear among the drops.
  EXPECT_THAT(dropped, Not(Contains("mobs_horse:armor_steel")));
}

TEST_F(HorseTest, AHorseOfTheOldSingleNameWearsOneOfTheThreeCoatsAndItsEggIsTheBrownHorses) {
  start();
  Mob& horse = add("mobs_horse:horse", {3, 0, 0});
  EXPECT_THAT(horse.base.textures.front(), testing::MatchesRegex("mobs_horse\\.[123]\\.png"));
  // The old name has no egg of its own: looking it up gives the item registered for the brown
  // horse.
  EXPECT_EQ(game().items.find_item("mobs_horse:horse")->registered_name, brown_horse);
}

}  // namespace
}  // namespace terravox
