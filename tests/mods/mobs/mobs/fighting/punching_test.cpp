/*
 * Checks what a punch does to a mob and whom it sets against whom. Strikes arrive in three ways:
 * ann.punch uses the wielded item, obj_strike takes chosen capabilities and timing, and
 * strike_flesh gives a plain amount of damage. Health, velocity and targets change within the
 * strike, so most checks need no world step. Only the flash and the flight of the pig are followed
 * over time.
 */
#include "mods/mobs/mobs/fighting/strike.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "tests/mods/mobs/behaviour_fixture.hpp"

namespace terravox {
namespace {

using testing::Contains;
using MobPunchTest = MobBehaviourTest;

TEST_F(MobPunchTest, AFullSwordHitWoundsWearsFlashesAndKnocksBack) {
  Mob& zombie = add_mob(world, zombie_name, {2, 0, 0});
  // A zombie starts with a random 15 to 25 health, so the loss is measured from here.
  const double health = zombie.health;
  ann.hold("default:sword_steel");
  ann.punch(zombie.object());

  EXPECT_EQ(zombie.health, health - 6);
  EXPECT_EQ(ann.handle().player_wielded_pile().pile_wear(), 96);
  // Ann stands at the origin and the zombie at x = 2, so the push goes along +x, with a lift of 2.
  EXPECT_THAT(zombie.object().obj_velocity(), IsNear(Vec3{5.4, 2, 0}, 0.1));
  EXPECT_EQ(zombie.attack, ann.handle());

  world.run_for(0.3s);
  EXPECT_EQ(zombie.object().obj_texture_modifier(), "^[colorize:#ff000085");
  world.run_for(0.5s);
  EXPECT_EQ(zombie.object().obj_texture_modifier(), "");
}

// Damage is the group's points times the armor percentage, scaled by the time since the last punch
// over the interval, at most 1. Without a given interval 1.4 seconds count, so 0.7 gives 4 * 0.5 =
// 2. The result is rounded down: 4 * 0.2 / 1.4 = 0.57 becomes 0, and the healing of -2.5 becomes
// -3. A punch short of the full interval does not knock back, while a full one does so even on an
// immune mob.
TEST_F(MobPunchTest, DamageFollowsTimeArmorAndImmunities) {
  struct Case {
    const char* what;
    double seconds;
    std::optional<double> interval;
    MobArmor armor;
    std::vector<Immunity> immune_to;
    double health_lost;
    bool is_knocked_back;
  };
  const Case cases[] = {
      {"half a punch", 0.7, {}, 100.0, {}, 2, false},
      {"no time counts as 0.2 s", 0, 0.4, 100.0, {}, 2, false},
      {"below one point", 0, {}, 100.0, {}, 0, false},
      {"no interval", 0, 0, 100.0, {}, 4, true},
      {"soft", 2, {}, 200.0, {}, 8, true},
      {"rated by group", 2, {}, ArmorRatings{{"icy", 50}}, {}, 5, true},
      {"immune", 2, {}, 100.0, {{"all"}, {"default:sword_diamond", 8}}, 0, true},
      {"the weapon wins", 2, {}, 100.0, {{"all"}, {"default:stick", 8}, {"all", 1}}, 8, true},
      {"healed", 2, {}, 100.0, {{"default:stick", -2.5}}, -3, false},
  };
  // Immunities are matched by the name of the wielded item, while the damage comes from the
  // capabilities passed below. An entry for the item beats those for "all", wherever it stands in
  // the list.
  ann.hold("default:stick");
  for (const Case& test : cases) {
    MobTypeDef definition = dummy_definition();
    definition.armor = test.armor;
    definition.immune_to = test.immune_to;
    Mob& mob = add(definition, {2, 0, 0});
    const DigCapabilities weapon{.cap_punch_interval = test.interval,
                                 .cap_damage_groups = {{"fleshy", 4}, {"icy", 10}}};
    mob.object().obj_strike({ann.handle(), test.seconds, &weapon});

    EXPECT_EQ(100 - mob.health, test.health_lost) << test.what;
    // A running pause timer is the sign of a knock-back.
    EXPECT_EQ(mob.pause_timer > 0, test.is_knocked_back) << test.what;
  }
}

TEST_F(MobPunchTest, WeaponsMayCookOrThrow) {
  Mob& pig = add_mob(world, pig_name, {2, 0, 0});
  const DigCapabilities bat{.cap_damage_groups = {{"fleshy", 1}, {"knockback", 9}}};
  // The knockback group sets the speed to 9, and the given direction replaces the one from Ann to
  // the pig, which would be +x.
  pig.object().obj_strike({.puncher = ann.handle(), .capabilities = &bat, .direction = Vec3{0, 0, 1}});
  EXPECT_THAT(pig.object().obj_velocity(), IsNear(Vec3{0, 2, 9}, 1e-9));

  // The fire group cooks the drops by its presence, even with a rating of 0. The 50 points exceed
  // the 15 health a pig can have.
  const DigCapabilities torch{.cap_damage_groups = {{"fleshy", 50}, {"fire", 0}}};
  pig.object().obj_strike({.puncher = ann.handle(), .capabilities = &torch});
  EXPECT_THAT(world.dropped_items(), Contains("mobs:pork"));
}

TEST_F(MobPunchTest, APunchIsRefusedByTheHookWithoutCapabilitiesAndOnProtectedPets) {
  ann.hold("default:sword_steel");
  MobTypeDef untouchable = dummy_definition();
  untouchable.do_punch = [](Mob&, const Punch&) { return false; };
  Mob& vetoing = add(untouchable, {0, 0, 2});
  ann.punch(vetoing.object());
  EXPECT_EQ(vetoing.health, 100);

  Mob& pet = add(dummy_definition(), {2, 0, 0});
  // A strike without capabilities leaves a log line and takes no health, as the 100 further down
  // confirms.
  pet.object().obj_strike({.puncher = ann.handle()});
  EXPECT_TRUE(world.logged("[mobs] Mod profiling enabled, damage not enabled"));

  pet.tamed = true;
  protect(NodeArea::around({2, 0, 0}, 1));
  strike_flesh(pet.object(), ann.handle(), 5);
  EXPECT_THAT(ann.chat(), Contains("Mob has been protected!"));
  EXPECT_EQ(pet.health, 100);
  EXPECT_EQ(ann.handle().player_wielded_pile().pile_wear(), 0);

  // Only the taming has changed since the refused strike, so protection covers tamed mobs and not
  // wild ones.
  pet.tamed = false;
  strike_flesh(pet.object(), ann.handle(), 5);
  EXPECT_EQ(pet.health, 95);
  ann.grant("creative");
  strike_flesh(pet.object(), ann.handle(), 5);
  EXPECT_EQ(pet.health, 95);
}

TEST_F(MobPunchTest, AHitFromNobodyHurtsAndPushesButStartsNothing) {
  MobTypeDef touchy = dummy_definition();
  touchy.runaway = true;
  touchy.owner = "Ann";
  Mob& mob = add(touchy, {2, 0, 0});

  // An empty handle stands for nobody. The 3 points of damage also give the speed of 3 along the
  // direction passed in.
  strike_flesh(mob.object(), {}, 3, Vec3{1, 0, 0});
  EXPECT_EQ(mob.health, 97);
  EXPECT_THAT(mob.object().obj_velocity(), IsNear(Vec3{3, 2, 0}, 1e-9));
  EXPECT_EQ(mob.state, MobState::stand);

  strike_flesh(mob.object(), {}, 97);
  // The reference may still be asked here, as no step has ended since the mob went.
  EXPECT_FALSE(mob.exists());
}

TEST_F(MobPunchTest, APunchedPigRunsAwayForFivePasses) {
  Mob& pig = add_mob(world, pig_name, {0, 0, 2});
  const double health = pig.health;
  ann.punch(pig.object());
  EXPECT_EQ(pig.health, health - 1);

  world.run_for(6s);
  EXPECT_EQ(pig.state, MobState::runaway);
  EXPECT_NEAR(get_velocity(pig), 3, 1e-6);
  // It started at z = 2, so it has covered more than ten nodes straight away from Ann.
  EXPECT_GT(pig.position().z, 12);
  world.run_for(0.9s);
  EXPECT_EQ(pig.state, MobState::stand);
}

TEST_F(MobPunchTest, ThePackTurnsOnTheHitterAndHerLoyalMobsOnTheVictim) {
  Mob& victim = add_mob(world, wolf_name, {2, 0, 0});
  Mob& near = add_mob(world, wolf_name, {-6, 0, 0});
  // The range of 7 is measured from the hitter: this wolf is 6 nodes from the victim but 8 from
  // Ann, and stays out. The near one is 8 from the victim but 6 from Ann, and joins.
  Mob& far = add_mob(world, wolf_name, {8, 0, 0});
  Mob& hers = add_mob(world, wolf_name, {0, 0, 4});
  hers.own.owner = "Ann";
  Mob& stranger = add_mob(world, zombie_name, {0, 0, -4});
  MobTypeDef guard = dummy_definition();
  guard.owner = "Ann";
  guard.owner_loyal = true;
  Mob& loyal = add(guard, {-2, 0, 2});

  ann.punch(victim.object());
  EXPECT_EQ(victim.attack, ann.handle());
  EXPECT_EQ(near.attack, ann.handle());
  EXPECT_EQ(loyal.attack, victim.object());
  // Besides the far wolf, Ann's own wolf does not turn on her, and a zombie does not help another
  // type, though it attacks in groups too.
  for (const Mob* idle : {&far, &hers, &stranger}) EXPECT_FALSE(idle->attack);
}

TEST_F(MobPunchTest, AHelperOfAnotherTypeJoinsUnlessItIsDying) {
  MobTypeDef helper = dummy_definition();
  helper.group_attack = true;
  // With a die clip the killed helper stays in the world in its dying state, where the call for
  // help could still find it.
  helper.animation.clips = {{"die", {0, 30}}};
  Mob& living = add(helper, {0, 0, 3}, "helper");
  // Uses the type registered just above, as a second add() would register another one.
  Mob& dying = add_mob(world, "creatures:helper", {0, 0, -3});
  strike_flesh(dying.object(), {}, 100);
  MobTypeDef protege = dummy_definition();
  protege.group_helper = "creatures:helper";

  ann.punch(add(protege, {2, 0, 0}).object());
  EXPECT_EQ(living.attack, ann.handle());
  EXPECT_EQ(dying.state, MobState::die);
}

TEST_F(MobPunchTest, OnlyAnOwnedMobFightsBackAgainstAnotherMob) {
  const ObjectHandle zombie = add_mob(world, zombie_name, {3, 0, 1}).object();
  Mob& wolf = add_mob(world, wolf_name, {3, 0, 0});
  strike_flesh(wolf.object(), zombie, 1);
  EXPECT_FALSE(wolf.attack);

  wolf.own.owner = "Ann";
  // Strikes by its owner and by itself give an owned wolf no target. The four strikes of 1 in this
  // test leave even a wolf with 8 health alive.
  strike_flesh(wolf.object(), ann.handle(), 1);
  strike_flesh(wolf.object(), wolf.object(), 1);
  EXPECT_FALSE(wolf.attack);
  strike_flesh(wolf.object(), zombie, 1);
  EXPECT_EQ(wolf.attack, zombie);
}

}  // namespace
}  // namespace terravox
