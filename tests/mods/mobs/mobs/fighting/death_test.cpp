/*
 * Checks how mobs lose health to their surroundings and what their death leaves behind: drops,
 * orbs, sounds and a dying animation. Some tests call the damage or death check directly, so that
 * exactly one pass happens, and others let the world run and count the passes. A mob reference
 * ends with its mob, so tests that outlast a death keep the object handle and ask that instead.
 */
#include "mods/mobs/mobs/fighting/death.hpp"

#include <algorithm>

#include "builtin/game/items/item_registry.hpp"
#include "mods/mobs/mobs/appearance/labels.hpp"
#include "mods/mobs/mobs/fighting/strike.hpp"
#include "mods/mobs/mobs/moving/terrain/environment_damage.hpp"
#include "platform/server/clock.hpp"
#include "tests/mods/mobs/mob_test.hpp"

namespace terravox {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class MobDeathTest : public MobTest {
 protected:
  // Kills by setting the health to zero and running the death check at once, without a world step.
  // Items of earlier kills are removed first, so the result belongs to this mob alone.
  std::vector<std::string> drops_of_kill(Mob& mob, const HarmCause& cause) {
    for (const ObjectHandle item : world().entities("__builtin:item")) item.obj_despawn();
    mob.health = 0;
    EXPECT_TRUE(check_for_death(mob, cause));
    return world().dropped_items();
  }

  auto times_heard(std::string_view sound_name) {
    return std::ranges::count_if(ann().events, [&](const ClientEvent& event) {
      const auto* played = std::get_if<SoundPlayed>(&event);
      return played && played->sound.sound_file == sound_name;
    });
  }
};

// The thorns row adds two harms: 3 for contact and the same 2 for suffocation that stone gives.
// Lava does nothing to the subject, whose lava damage is 0, and air damage applies in air but not
// there.
TEST_F(MobDeathTest, OnlyTheFirstMediumHurtsAndAirAndSuffocationHurtBesides) {
  start_with({.hp_min = 100, .hp_max = 100, .lava_damage = 0, .air_damage = 1});
  game().items.define_node(":test:thorns", {.contact_damage = 3});
  struct Case {
    std::string_view mob;
    std::string_view node;
    double damage;
  };
  for (const Case& test : {Case{subject_name, "air", 1},
                           {subject_name, "default:lava_source", 0},
                           {subject_name, "default:stone", 2},
                           {subject_name, "default:glass", 0},
                           {subject_name, "test:thorns", 5},
                           {wolf_name, "default:lava_source", 5},
                           {wolf_name, "default:water_source", 0},
                           {zombie_name, "default:water_source", 2 + 2}}) {
    // The weakest mob here is a wolf with 8 health that loses 5, so every case survives its pass.
    Mob& mob = add_mob(world(), test.mob, {5, 0, 0});
    // Set by hand and used before any step, so the pass sees this node and not the air that is
    // really in the cell.
    mob.standing_in = game().items.make_node(test.node).type;
    const double health = mob.health;
    EXPECT_FALSE(do_env_damage(mob));
    EXPECT_EQ(health - mob.health, test.damage) << test.mob << " in " << test.node;
  }
}

TEST_F(MobDeathTest, AZombieBurnsInDaylightAndShowsItsNameAgainInTheDark) {
  start();
  Mob& zombie = add_standing(zombie_name, {20, 0, 0});
  // Starting health is random between 15 and 25, so it is fixed, and old_health with it to keep
  // the two in agreement.
  zombie.health = zombie.old_health = 20;
  zombie.nametag = "Zed";
  world().run_for(3s);
  // Three passes in daylight take 2 each: 20 - 6 = 14. The 25 is the type's upper limit, not the
  // health it started with.
  EXPECT_EQ(zombie.object().obj_name_tag().text, "Health: 14 / 25");

  // Midnight: the light damage stops, and the tag goes back from health to name.
  game().clock.set_day_fraction(0);
  world().run_for(1s);
  EXPECT_EQ(zombie.health, 14);
  EXPECT_EQ(zombie.object().obj_name_tag().text, "Zed");
}

TEST_F(MobDeathTest, APigThatFallsIntoLavaDropsCookedPork) {
  start();
  world().fill({{9, -2, -1}, {11, -1, 1}}, "default:lava_source");
  Mob& pig = add_standing(pig_name, {10, 0, 0});
  pig.health = pig.old_health = 15;
  const ObjectHandle object = pig.object();

  // Two passes in lava have taken 5 each by now, and the third one kills.
  world().run_for(2.5s);
  EXPECT_EQ(pig.health, 5);
  // The handle turns false when the pig goes. From then on the pig reference must not be used.
  ASSERT_TRUE(world().run_until([&] { return !object; }, 1s));
  EXPECT_THAT(world().dropped_items(), testing::AllOf(testing::Not(IsEmpty()), Each("mobs:pork")));
}

TEST_F(MobDeathTest, RareDropsAreForPlayersAndChildrenDropNothing) {
  const auto drops = [](Game& /*game*/, Vec3 /*position*/) {
    // An entry holds name, chance, minimum and maximum. The minimum of 0 marks the leather as
    // rare, and the unknown item must be left out without harm to the rest.
    return MobDropList{{"mobs:meat_raw", 1, 2, 2}, {"mobs:leather", 1, 0, 60}, {"no:such_item"}};
  };
  start_with({.drops = drops});
  // Every kill uses up a mob, so each call spawns another. Without the stated return type the
  // lambda would return by value instead of by reference.
  const auto victim = [&]() -> Mob& { return add_mob(world(), subject_name, {9, 0, 0}); };

  EXPECT_THAT(drops_of_kill(victim(), {HarmKind::fall}), ElementsAre("mobs:meat_raw 2"));
  // A hot kill turns raw meat into cooked, and a player's kill adds the leather. Its count varies,
  // so just the start of the text is compared.
  EXPECT_THAT(drops_of_kill(victim(), {.puncher = ann().handle(), .hot = true}),
              ElementsAre(testing::StartsWith("mobs:leather"), "mobs:meat 2"));
  Mob& child = victim();
  child.child = true;
  EXPECT_THAT(drops_of_kill(child, {.puncher = ann().handle()}), IsEmpty());
}

TEST_F(MobDeathTest, ADeathOffersItsOrbsOnceWhereSomethingTakesThem) {
  start_with({.drops = MobDropList{{"mobs:meat_raw"}}, .orbs = OrbRange{2, 4}});
  std::vector<std::pair<int, Vec3>> offered;
  // With no add_orb set, a death must still work and drop its items.
  EXPECT_THAT(drops_of_kill(add_mob(world(), subject_name, {9, 0, 0}), {HarmKind::fall}), ElementsAre("mobs:meat_raw"));

  mobs().add_orb = [&](int count, Vec3 position) { offered.emplace_back(count, position); };
  Mob& mob = add_mob(world(), subject_name, {9, 0, 0});
  // Taken before the kill, as the mob may be gone afterwards.
  const Vec3 position = mob.position();
  drops_of_kill(mob, {HarmKind::fall});
  ASSERT_EQ(offered.size(), 1U);
  EXPECT_THAT(offered.front().first, testing::AllOf(testing::Ge(2), testing::Le(4)));
  EXPECT_EQ(offered.front().second, position);

  Mob& child = add_mob(world(), subject_name, {9, 0, 0});
  child.child = true;
  drops_of_kill(child, {HarmKind::fall});
  // The count stays at 1, so the child offered no orbs.
  EXPECT_EQ(offered.size(), 1U);
}

TEST_F(MobDeathTest, ADeadlyFallKillsOnce) {
  int deaths = 0;
  start_with(
      {.sounds = {.death = "last_breath"}, .hp_min = 1, .hp_max = 1, .on_die = [&](Mob& /*mob*/, Vec3 /*position*/) {
         ++deaths;
       }});
  // Falls ten nodes with 1 health. Only the handle is kept, as the mob is gone before the checks.
  const ObjectHandle object = add_standing(subject_name, {3, 10, 0}).object();
  world().run_for(3s);

  EXPECT_FALSE(object);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(times_heard("last_breath"), 1);
}

TEST_F(MobDeathTest, ADeathAnimationPlaysOutBeforeTheMobGoes) {
  start_with({.animation = {.speed_normal = 60, .clips = {{"die", {10, 40}}}, .die_rotate = true}});
  Mob& mob = add_mob(world(), subject_name, {3, 0, 0});
  const ObjectHandle object = mob.object();
  // Far above the default limit of 10 health, so the blast is deadly at once.
  on_blast(mob, 50);

  world().run_for(1.9s);
  ASSERT_TRUE(object);
  EXPECT_EQ(mob.state, MobState::die);
  EXPECT_EQ(object.obj_animation().frames, (FrameRange{10, 40}));
  EXPECT_EQ(object.obj_properties().ent_spin_rate, 5);
  int snapshots = 0;
  StaticDataRoom room;
  // Walks through all shares of the entities, because a dying mob must not be stored in any of
  // them: it would come back when its block is loaded again.
  for (std::size_t share = 0; share < game().objects.entity_share_count(); ++share) {
    game().objects.snapshot_entities(share, room, [&](const StoredEntityView&) { ++snapshots; });
  }
  EXPECT_EQ(snapshots, 0);
  // The mob was still there at 1.9 seconds and has to be gone by 2.1.
  world().run_for(0.2s);
  EXPECT_FALSE(object);
}

TEST_F(MobDeathTest, HealingIsCutBackSilentlyAndTheTagTakesTheColourOfTheHealth) {
  start_with({.sounds = {.damage = "ouch"}});
  Mob& mob = add_mob(world(), subject_name, {3, 0, 0});
  mob.health = 12;
  // Too much health is cut back to the limit of 10, which must not pass for damage and play the
  // sound.
  EXPECT_FALSE(check_for_death(mob, {}));
  EXPECT_EQ(mob.health, 10);
  EXPECT_EQ(times_heard("ouch"), 0);

  // Out of 10, the tag is green at 8, yellow at 7, orange at 5 and red at 2.
  for (const auto& [health, color] :
       {std::pair{8, Color{0, 255, 0}}, {7, {255, 255, 0}}, {5, {255, 102, 0}}, {2, {255, 0, 0}}}) {
    mob.health = health;
    update_tag(mob);
    EXPECT_EQ(mob.object().obj_name_tag().tag_color, color) << health;
  }
}

}  // namespace
}  // namespace terravox
