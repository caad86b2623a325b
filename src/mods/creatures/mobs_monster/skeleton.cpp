/*
 * Registers the skeleton, its spawn rule and its egg under one name. The definition starts from
 * the body shared with the zombie and sets what that leaves open.
 */
#include "mods/creatures/mobs_monster/skeleton.hpp"

#include "mods/creatures/mobs_monster/mobs_monster.hpp"
#include "mods/creatures/mobs_monster/undead_body.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view skeleton_name = "mobs_monster:skeleton";

MobTypeDef skeleton_definition() {
  MobTypeDef skeleton = walking_undead_definition("mobs_skeleton.png", "mobs_skeleton");
  skeleton.hp_min = 10;
  skeleton.hp_max = 15;
  skeleton.damage = 1;
  // The same bone stands twice on purpose of the list: two separate entries, each with the figure
  // 2, rather than one entry for two bones.
  skeleton.drops = MobDropList{{"default:bone", 2}, {"default:bone", 2}};
  return skeleton;
}

}  // namespace

void define_skeleton(Mobs& mobs, const MobsMonster& mod) {
  mobs.register_mob(skeleton_name, skeleton_definition());
  mobs.spawn({.name = std::string(skeleton_name), .nodes = mod.spawn_nodes, .max_light = 6, .chance = 15000});
  mobs.register_egg(skeleton_name, {mod.S("Skeleton Egg"), "mobs_monster_skeleton_egg.png"});
}

}  // namespace terravox
