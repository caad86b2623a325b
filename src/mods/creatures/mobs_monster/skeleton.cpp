#include "mods/creatures/mobs_monster/skeleton.hpp"

#include "mods/creatures/mobs_monster/mobs_monster.hpp"
#include "mods/creatures/mobs_monster/undead_body.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view skeleton_name = "mobs_monster:skeleton";

MobTypeDef skeleton_definition() {
  return {
      .type = MobKind::monster,
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_zombie.b3d",
      .textures = {{"mobs_skeleton.png"}},
      .collisionbox = undead_box,
      .animation = undead_animation(),
      .makes_footstep_sound = true,
      .sounds = undead_sounds("mobs_skeleton"),
      .hp_min = 10,
      .hp_max = 15,
      .damage = 1,
      .view_range = 15,
      .walk_velocity = 0.5,
      .run_velocity = 0.5,
      .jump = false,
      .light_damage = 2,
      .water_damage = 2,
      .lava_damage = 5,
      .drops = MobDropList{{"default:bone", 2}, {"default:bone", 2}},
      .walk_chance = 75,
      .group_attack = true,
      .attack_npcs = true,
  };
}

}  // namespace

void define_skeleton(Mobs& mobs, const MobsMonster& mod) {
  mobs.register_mob(skeleton_name, skeleton_definition());
  mobs.spawn({.name = std::string(skeleton_name), .nodes = mod.spawn_nodes, .max_light = 6, .chance = 15000});
  mobs.register_egg(skeleton_name, {mod.S("Skeleton Egg"), "mobs_monster_skeleton_egg.png"});
}

}  // namespace terravox
