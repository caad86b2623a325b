/*
 * Registers the zombie with its spawn rule and egg, and the giant zombie as a bare type. The
 * zombie builds on the body shared with the skeleton, while the giant has a definition of its own
 * that borrows just the animation and the sounds.
 */
#include "mods/creatures/mobs_monster/zombie.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_monster/mobs_monster.hpp"
#include "mods/creatures/mobs_monster/undead_body.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view zombie_name = "mobs_monster:zombie";
constexpr std::string_view giant_name = "mobs_monster:zombie_giant";
/// The old name of the flesh, which leads to the framework's own.
constexpr std::string_view rotten_flesh = "mobs_monster:rotten_flesh";

MobTypeDef zombie_definition() {
  MobTypeDef zombie = walking_undead_definition("mobs_zombie.png", "mobs_zombie.1");
  zombie.hp_min = 15;
  zombie.hp_max = 25;
  zombie.damage = 2;
  // Two separate entries: the first leaves the chance at its default, the second sets it to 2.
  zombie.drops = MobDropList{{std::string(rotten_flesh)}, {std::string(rotten_flesh), 2}};
  return zombie;
}

MobDropList giant_drops() {
  MobDropList drops;
  // Makes nine entries, three for each of the chances 1, 2 and 3, so the flesh comes in several
  // separate drops.
  for (const int chance : {1, 2, 3}) {
    for (int entry = 0; entry < 3; ++entry) drops.push_back({std::string(rotten_flesh), chance});
  }
  return drops;
}

// The box is the shared one scaled by about 2.5 to match `visual_size`: the bottom is -1 * 2.5 =
// -2.5, and the top of 0.75 * 2.5 = 1.875 is rounded up to 2. Changes to the shared walking body
// do not reach the giant.
MobTypeDef giant_definition() {
  return {
      .type = MobKind::monster,
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_zombie.b3d",
      .textures = {{"mobs_zombie.png"}},
      .visual_size = {2.5, 2.5},
      .collisionbox = {-0.75, -2.5, -0.75, 0.75, 2, 0.75},
      .animation = undead_animation(),
      .makes_footstep_sound = true,
      .sounds = undead_sounds("mobs_zombie.1"),
      .hp_min = 30,
      .hp_max = 50,
      .damage = 5,
      .view_range = 25,
      .walk_velocity = 1.5,
      .run_velocity = 3,
      .light_damage = 2,
      .water_damage = 2,
      .drops = giant_drops(),
      .attack_npcs = true,
  };
}

}  // namespace

void define_zombies(Mobs& mobs, const MobsMonster& mod) {
  mobs.register_mob(zombie_name, zombie_definition());
  mobs.spawn({.name = std::string(zombie_name), .nodes = mod.spawn_nodes, .max_light = 6, .chance = 15000});
  mobs.register_egg(zombie_name, {mod.S("Zombie Egg"), "mobs_monster_zombie_egg.png"});

  // The giant neither spawns nor hatches; its type stays for the giants that worlds have stored, and an old egg of it
  // hatches a zombie.
  mobs.register_mob(giant_name, giant_definition());
  // The alias is made among the items, not the mob types, so the giant's type keeps its own name.
  mobs.game.items.define_alias(giant_name, zombie_name);
}

}  // namespace terravox
