/*
 * Defines the three creatures that the mob tests spawn, as plain data apart from the pig's feeding
 * click. Each function returns a fresh value, so a test may change its copy before registering it.
 * Tests elsewhere rely on exact numbers here, such as the health limits, the wolf's view range and
 * the zombie's light damage, so a change here can shift their expected results.
 */
#include "tests/mods/mobs/creature_definitions.hpp"

#include "mods/mobs/mobs/keeping/feeding.hpp"

namespace terravox {

// The first drop entry is certain and the other two carry a chance of 2, which makes the one to
// three pieces. Having runaway set, a punched pig flees at its run velocity of 3 and does not
// fight.
MobTypeDef pig_definition() {
  return {
      .type = MobKind::animal,
      .description = "Pig",
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_pig.b3d",
      .textures = {{"mobs_pig.png"}, {"mobs_pig_black.png"}, {"mobs_pig_motley.png"}},
      .collisionbox = {-0.5, -0.01, -0.5, 0.5, 1.1, 0.5},
      .animation = {.clips = {{"stand", {0, 60}}, {"walk", {61, 80}}, {"punch", {90, 110}}}},
      .makes_footstep_sound = true,
      .sounds = {.random = "mobs_pig", .damage = "mobs_pig_angry"},
      .hp_min = 5,
      .hp_max = 15,
      .walk_velocity = 2,
      .run_velocity = 3,
      .fear_height = 2,
      .drops = MobDropList{{"mobs:pork_raw"}, {"mobs:pork_raw", 2}, {"mobs:pork_raw", 2}},
      .passive = true,
      .runaway = true,
      .follow = {"default:apple", "farming_addons:carrot", "farming_addons:potato"},
      .on_rightclick = [](Mob& pig, PlayerHandle clicker) { feed_tame(pig, clicker, {.feed_count = 8}); },
  };
}

// The view range of 7 decides which wolves join a fight, and the punching tests place theirs at 6
// and 8 nodes around it. Health starts between 8 and 10, so small strikes leave a wolf alive.
MobTypeDef wolf_definition() {
  return {
      .type = MobKind::animal,
      .description = "Wolf",
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_wolf.x",
      .textures = {{"mobs_wolf.png"}},
      .collisionbox = {-0.6, -0.01, -0.6, 0.6, 1.1, 0.6},
      .animation = {.speed_normal = 20,
                    .clips = {{"stand", {10, 20}}, {"walk", {75, 100}}, {"run", {100, 130}}, {"punch", {135, 155}}}},
      .makes_footstep_sound = true,
      .sounds = {.war_cry = "mobs_wolf_attack", .death = "mobs_wolf_attack"},
      .hp_min = 8,
      .hp_max = 10,
      .damage = 2,
      .view_range = 7,
      .walk_velocity = 2,
      .run_velocity = 3,
      .fear_height = 4,
      .walk_chance = 75,
      .follow = {"food_meat_raw", "default:bone"},
      .pathfinding = Pathfinding::plan,
      .group_attack = true,
  };
}

// Its box reaches one node below its origin, so a spawn must lift it further than the other two.
// In daylit water both damages add up to 4 a pass. Walking and running share the same frames and
// the same velocity.
MobTypeDef zombie_definition() {
  return {
      .type = MobKind::monster,
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_zombie.b3d",
      .textures = {{"mobs_zombie.png"}},
      .collisionbox = {-0.25, -1, -0.3, 0.25, 0.75, 0.3},
      .animation = {.speed_normal = 10, .clips = {{"stand", {0, 79}}, {"walk", {168, 188}}, {"run", {168, 188}}}},
      .makes_footstep_sound = true,
      .sounds = {.random = "mobs_zombie.1",
                 .war_cry = "mobs_zombie.3",
                 .attack = "mobs_zombie.2",
                 .damage = "mobs_zombie_hit",
                 .death = "mobs_zombie_death"},
      .hp_min = 15,
      .hp_max = 25,
      .damage = 2,
      .view_range = 15,
      .walk_velocity = 0.5,
      .run_velocity = 0.5,
      .jump = false,
      .light_damage = 2,
      .water_damage = 2,
      .drops = MobDropList{{"mobs_monster:rotten_flesh"}, {"mobs_monster:rotten_flesh", 2}},
      .walk_chance = 75,
      .group_attack = true,
      .attack_npcs = true,
  };
}

}  // namespace terravox
