
/*
 * Checks what right-clicking a mob with food or a name tag does: healing, the count towards
 * taming, faster growth of a child, and renaming through a form. The clicks mostly go through a
 * player's client, so the item in hand and what is used up are checked as well; one test calls
 * feed_tame directly to read its result. Names are followed through the health display, which
 * covers them for a while, and through a reload.
 */
#include "mods/mobs/mobs/keeping/feeding.hpp"

#include "mods/mobs/mobs/appearance/labels.hpp"
#include "tests/mods/mobs/mob_test.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

class MobFeedingTest : public MobTest {
 protected:
  // The tag tests need an owned pig, since a mob without an owner or a player who does not own it
  // gets no form. Both health values are set alike so that no difference between them is pending.
  Mob& add_anns_pig() {
    Mob& pig = add_standing(pig_name, {2, 0, 0});
    give_to_owner(pig, "Ann");
    pig.health = pig.old_health = 15;
    return pig;
  }

  // Clicks with whatever the player holds, so the caller must put the food in hand first.
  static void feed(TestPlayer& player, Mob& mob, int times) {
    for (int count = 0; count < times; ++count) player.right_click(mob.object());
  }
};

TEST_F(MobFeedingTest, TheEighthAppleTamesAPigForGood) {
  start({.multiplayer = true});
  Mob& pig = add_standing(pig_name, {2, 0, 0});
  pig.health = 5;
  ann().hold("default:apple 10");
  // Drops what was heard and said before, because the chat is compared as a complete list below.
  ann().events.clear();
  feed(ann(), pig, 1);
  EXPECT_EQ(pig.health, 9);
  feed(ann(), pig, 6);
  EXPECT_FALSE(pig.tamed);

  feed(ann(), pig, 1);
  EXPECT_THAT(ann().chat(), ElementsAre(R"("Pig" at full health: 15)", R"("Pig" has been tamed!)"));
  EXPECT_TRUE(ann().heard("mobs_spell"));
  EXPECT_TRUE(pig.horny);
  EXPECT_EQ(pig.object().obj_properties().ent_hover_text, "Owned by Ann");
  EXPECT_EQ(ann().wielded(), "default:apple 2");

  TestPlayer& bob = world().join("Bob");
  bob.go({3, 0, 1});
  bob.grant("creative");
  bob.hold("default:apple");
  // One apple lasts for eight clicks because a creative player uses none up.
  feed(bob, pig, 8);
  EXPECT_EQ(pig.owner(), "Ann");
  EXPECT_FALSE(bob.heard("mobs_spell"));
  EXPECT_EQ(bob.wielded(), "default:apple");
}

TEST_F(MobFeedingTest, TheResultSaysWhatTheClickDid) {
  start();
  Mob& pig = add_anns_pig();
  Mob& piglet = add_standing(pig_name, {2, 0, 1});
  piglet.child = true;
  const PlayerHandle ann_handle = ann().handle();
  const auto click_with = [&](std::string_view item, Mob& mob) {
    ann().hold(item);
    return feed_tame(mob, ann_handle, {.feed_count = 2});
  };

  EXPECT_EQ(click_with("default:stick", pig), FeedResult::unused);
  EXPECT_EQ(click_with("default:apple", pig), FeedResult::fed);
  // With a feed_count of 2, this second apple on the same pig completes the count, which then
  // starts over at 0.
  EXPECT_EQ(click_with("default:apple", pig), FeedResult::completed_count);
  EXPECT_EQ(click_with("default:apple", piglet), FeedResult::fed_child);
  EXPECT_EQ(click_with("mobs:nametag", pig), FeedResult::name_form);
  EXPECT_EQ(pig.food, 0);
  EXPECT_EQ(click_with("mobs:nametag", piglet), FeedResult::unused);
}

TEST_F(MobFeedingTest, AFedChildGrowsButIsNotTamed) {
  start();
  Mob& piglet = add_standing(pig_name, {2, 0, 0});
  piglet.child = true;
  ann().hold("default:apple 10");
  feed(ann(), piglet, 2);
  // Each feeding adds a tenth of what is left of 1200: first 120, then 1080 / 10 = 108.
  EXPECT_DOUBLE_EQ(piglet.hornytimer, 120 + 108);
  // Ten apples in all, more than the eight that tame an adult.
  feed(ann(), piglet, 8);
  EXPECT_FALSE(piglet.tamed || piglet.horny);
}

TEST_F(MobFeedingTest, ANameOutlastsAHitAndAReload) {
  start({.multiplayer = true});
  Mob& pig = add_anns_pig();
  ann().hold(ann().craft({"default:paper", "dye:black", "farming:string"}));
  ann().right_click(pig.object());
  EXPECT_EQ(ann().client().open_form()->name, "mobs_nametag");
  ann().submit({{"name", "Rex"}, {"mob_rename", {}}});
  EXPECT_EQ(ann().wielded(), "");

  world().run_for(2s);
  ann().punch(pig.object());
  EXPECT_EQ(pig.object().obj_name_tag().text, "Health: 14 / 15");
  // The health shown after a hit gives way to the name again by itself.
  world().run_for(2.5s);
  EXPECT_EQ(pig.object().obj_name_tag().text, "Rex");

  const TextureSet textures = pig.look.textures;
  go_away_and_return();
  const Mob& reloaded = the_only(pig_name);
  EXPECT_EQ(reloaded.object().obj_name_tag().text, "Rex");
  EXPECT_EQ(reloaded.object().obj_properties().ent_textures, textures);
  EXPECT_EQ(reloaded.object().obj_properties().ent_hover_text, "Owned by Ann");
  EXPECT_EQ(reloaded.owner(), "Ann");
  EXPECT_EQ(reloaded.health, 14);

  TestPlayer& bob = world().join("Bob");
  bob.go(nearest_node(reloaded.position()));
  bob.hold("mobs:nametag");
  // The mob takes Bob's click, but the form is kept from anyone but the owner.
  EXPECT_TRUE(bob.right_click(reloaded.object()));
  EXPECT_FALSE(bob.client().open_form());
}

TEST_F(MobFeedingTest, ARenameSpendsOneOfTheTagsInHandAndReplacesTheNamePutAside) {
  start();
  Mob& pig = add_anns_pig();
  // The bracket and semicolon have a meaning in form text, so the field must hand them back
  // unchanged.
  pig.nametag = "a];b";
  ann().hold("mobs:nametag 64");
  ann().right_click(pig.object());
  EXPECT_EQ(ann().form().find_field("name")->value, "a];b");
  ann().submit({{"name", ""}});
  EXPECT_EQ(ann().wielded(), "mobs:nametag 64");
  // The form is still open, but the tag has to be in hand when the name is sent.
  ann().hold("default:stick");
  ann().submit({{"name", "Free"}});
  EXPECT_EQ(pig.nametag, "a];b");

  show_health(pig);
  ann().hold("mobs:nametag 3");
  // With two letters of two bytes each in UTF-8 the name is 51 bytes long; the cut must drop them
  // whole and leave no half letter behind.
  const std::string kept(47, 'x');
  ann().submit({{"name", kept + "\u00e9\u00e9"}});
  // The first accepted name uses up the form, so this one changes nothing and costs no second tag.
  ann().submit({{"name", "Again"}});
  world().run_for(3s);
  EXPECT_EQ(pig.object().obj_name_tag().text, kept);
  EXPECT_EQ(ann().wielded(), "mobs:nametag 2");
}

}  // namespace
}  // namespace terravox
