/*
 * Puts the pig into the mob framework as a type, a natural spawn rule and an egg, all under one
 * name. The definition is plain data apart from its click handler, which passes the click on to
 * the shared feeding code. The ground it spawns on comes from the list that MobsAnimal keeps for
 * land animals.
 */
#include "mods/creatures/mobs_animal/pig.hpp"

#include "mods/creatures/mobs_animal/mobs_animal.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view pig_name = "mobs_animal:pig";

// The feeding's result is dropped, because a pig has no second use for a click, unlike a sheep
// that can also be shorn or dyed.
void on_pig_click(Mob& pig, PlayerHandle clicker) {
  feed_tame(pig, clicker, {.feed_count = 8});
}

MobTypeDef pig_definition(const Translator& S) {
  return {
      .type = MobKind::animal,
      .description = S("Pig"),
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
      .orbs = OrbRange{1, 3},
      .passive = true,
      .runaway = true,
      .follow = {"default:apple", "farming_addons:carrot", "farming_addons:potato"},
      .on_rightclick = on_pig_click,
  };
}

}  // namespace

void define_pig(Mobs& mobs, const MobsAnimal& mod) {
  mobs.register_mob(pig_name, pig_definition(mod.S));
  mobs.spawn({
      .name = std::string(pig_name),
      .nodes = mod.spawn_nodes,
      .min_light = 5,
      .chance = 20000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
  mobs.register_egg(pig_name, {mod.S("Pig Egg"), "mobs_pig_egg.png"});
}

}  // namespace terravox
