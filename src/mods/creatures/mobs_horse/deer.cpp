/*
 * Registers the deer as a mob with its spawn rule and its egg, all three under one name. Its only
 * reaction to a click is feeding and taming, so it needs none of the horse's tack, menu or riding
 * state.
 */
#include "mods/creatures/mobs_horse/deer.hpp"

#include "mods/creatures/mobs_horse/mobs_horse.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view deer_name = "mobs_horse:deer";

void on_deer_click(Mob& deer, PlayerHandle clicker) {
  // The result is dropped because nothing else can come of the click, whereas the horse checks it
  // before it goes on to its menu and riding.
  feed_tame(deer, clicker, {.feed_count = 10});
}

/// The horse's model, with the deer's coat on the body and its three layers of tack left empty.
MobTypeDef deer_definition() {
  return {
      .type = MobKind::animal,
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_horse.b3d",
      .textures = {{"mobs_horse_deer.png", "blank.png", "blank.png", "blank.png"}},
      .collisionbox = {-1, 0, -1, 1, 2, 1},
      .animation = {.clips = {{"stand", {106, 426}}, {"walk", {0, 40}}, {"run", {41, 105}}}},
      .makes_footstep_sound = true,
      .hp_min = 15,
      .hp_max = 20,
      .view_range = 15,
      .fear_height = 3,
      .lava_damage = 5,
      .drops = MobDropList{{"mobs:leather", 1, 1, 3}, {"mobs:meat_raw", 1, 1, 3}},
      .passive = true,
      .walk_chance = 60,
      .runaway = true,
      .follow = {"default:apple", "farming:wheat", "farming_addons:carrot", "farming_addons:corn",
                 "flowers:mushroom_brown"},
      .on_rightclick = on_deer_click,
  };
}

}  // namespace

void define_deer(Mobs& mobs, const MobsHorse& mod) {
  mobs.register_mob(deer_name, deer_definition());
  // The ground is the mod's shared list, which the horses use too, so a change to spawn_nodes
  // moves both animals.
  mobs.spawn({
      .name = std::string(deer_name),
      .nodes = mod.spawn_nodes,
      .min_light = 10,
      .chance = 30000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
  mobs.register_egg(deer_name, {mod.S("Deer Egg"), "mobs_horse_deer_egg.png"});
}

}  // namespace terravox
