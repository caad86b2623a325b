/*
 * Checks mobs that hurt from a distance: an exploder with a fuse, an archer, and a mob that
 * alternates shooting with charging. Two helpers derive their definitions from the fixture's
 * hunter; each test places Ann and the mobs, lets simulated time pass and reads velocities,
 * objects and the sounds Ann heard. The run times are part of what is checked, so a changed
 * interval or speed shifts the expectations.
 */
#include "mods/mobs/mobs/fighting/attack.hpp"
#include "mods/mobs/mobs/moving/movement.hpp"
#include "tests/mods/mobs/behaviour_fixture.hpp"

namespace terravox {
namespace {

using RangedAttackTest = MobBehaviourTest;

MobTypeDef exploder_definition() {
  MobTypeDef exploder = hunter_definition(AttackType::explode);
  // Assigning the whole set drops any other sound of the hunter definition, unlike the single
  // field set in shooter_definition.
  exploder.sounds = {.fuse = "hiss", .explode = "boom"};
  return exploder;
}

MobTypeDef shooter_definition(AttackType attack_type = AttackType::shoot) {
  MobTypeDef shooter = hunter_definition(attack_type);
  shooter.sounds.shoot_attack = "twang";
  shooter.shoot_interval = 1;
  return shooter;
}

TEST_F(RangedAttackTest, TheFuseBurnsDoubleAndTheBlastThrowsMobsAwayFromItsCentre) {
  ann.go({1000, 0, 0});
  Mob& bystander = add(dummy_definition(), {1005, 0, 0});
  Mob& exploder = add(exploder_definition(), {1002, 0, 0});
  const ObjectHandle body = exploder.object();
  ASSERT_TRUE(world.run_until([&] { return exploder.v_start; }, 2s));
  EXPECT_TRUE(ann.heard("hiss"));
  EXPECT_TRUE(world.run_until([&] { return body.obj_texture_modifier() == "^[brighten"; }, 0.3s));

  // The fuse must outlast this second and the blast follow within the next half, which bounds the
  // burning time from both sides.
  world.run_for(1s);
  ASSERT_TRUE(body);
  ASSERT_TRUE(world.run_until([&] { return !body; }, 0.5s));
  EXPECT_TRUE(ann.heard("boom"));
  EXPECT_EQ(ann.handle().obj_health(), 12);
  EXPECT_EQ(bystander.health, 95);
  EXPECT_THAT(bystander.object().obj_velocity(), IsNear(Vec3{5, 2, 0}, 1e-6));
}

TEST_F(RangedAttackTest, SteppingBackPutsOutOnlyAFuseThatAllowsIt) {
  MobTypeDef stubborn_type = exploder_definition();
  stubborn_type.allow_fuse_reset = false;
  Mob& stubborn = add(stubborn_type, {0, 0, 2});
  Mob& patient = add(exploder_definition(), {2, 0, 0});
  ASSERT_TRUE(world.run_until([&] { return patient.blinkstatus; }, 2s));

  ann.go({-5, 0, 0});
  // A single step has to be enough to put out the patient one's fuse and set it walking at 2.
  world.step();
  EXPECT_FALSE(patient.v_start);
  EXPECT_EQ(patient.object().obj_texture_modifier(), "");
  EXPECT_NEAR(get_velocity(patient), 2, 1e-6);
  EXPECT_TRUE(stubborn.v_start);
  EXPECT_EQ(get_velocity(stubborn), 0);
}

TEST_F(RangedAttackTest, AShotIsArmedAndScaledBeforeTheOffset) {
  world.put({0, 0, 0}, "default:stone");
  ann.go({0, 1, 0});
  MobTypeDef archer = shooter_definition();
  archer.shoot_offset = 1;
  Mob& shooter = add(archer, {6, 0, 0});

  ASSERT_TRUE(world.run_until([&] { return !world.entities(arrow_name).empty(); }, 4s));
  const ObjectHandle arrow = world.entities(arrow_name).front();
  EXPECT_THAT(arrow.obj_velocity(), IsNear(Vec3{-6, 1, 0}, 1e-6));
  EXPECT_TRUE(arrow.entity_as<Projectile>()->is_armed);
  EXPECT_EQ(arrow.entity_as<Projectile>()->owner_id, shooter.object().id());
  // Still at its starting place, so it shot without walking closer.
  EXPECT_THAT(shooter.position(), IsNear(Vec3{6, -0.5, 0}, 1e-6));
}

TEST_F(RangedAttackTest, WithoutAnAimOrAnArrowOnlyTheSoundIsMade) {
  MobTypeDef unarmed = shooter_definition();
  unarmed.arrow = "creatures:nothing";
  unarmed.sounds.shoot_attack = "click";
  add(unarmed, {4, 0, 0});
  world.put({0, 0, 0}, "default:stone");
  ann.go({0, 1, 0});
  // Shares Ann's column, so no horizontal direction leads to her.
  Mob& underfoot = add(shooter_definition(), {0, 0, 0});
  do_attack(underfoot, ann.handle());
  // Starts beyond the interval of 1; the passes add no time, so the loop ends once a call puts the
  // timer back.
  underfoot.timer = 2;
  while (underfoot.timer > 0) press_attack(underfoot, 0);
  underfoot.object().obj_despawn();

  world.run_for(4s);
  EXPECT_TRUE(ann.heard("click"));
  EXPECT_TRUE(ann.heard("twang"));
  EXPECT_THAT(world.entities(arrow_name), testing::IsEmpty());
}

TEST_F(RangedAttackTest, ADogshooterShootsForHalfItsCountAndThenCharges) {
  MobTypeDef skirmisher = shooter_definition(AttackType::dogshoot);
  skirmisher.dogshoot_switch = DogshootPhase::ranged;
  skirmisher.dogshoot_count2_max = 2;
  Mob& mob = add(skirmisher, {9, 0, 0});
  do_attack(mob, ann.handle());

  // The looks come at 2.3, 2.8 and 4.8 s: shooting at a standstill, charging, and ranged again.
  world.run_for(2.3s);
  EXPECT_EQ(get_velocity(mob), 0);
  EXPECT_TRUE(ann.heard("twang"));
  world.run_for(0.5s);
  EXPECT_NEAR(get_velocity(mob), 2, 1e-6);
  world.run_for(2s);
  EXPECT_EQ(mob.dogshoot_switch(), DogshootPhase::ranged);
}

}  // namespace
}  // namespace terravox
