/*
 * Registers the fox as a type, a daytime spawn rule and an egg under one name. Its behaviour is
 * set by data, except for clicks, which go to the shared feeding code.
 */
#include "mods/creatures/mobs_animals/fox.hpp"

#include "mods/creatures/mobs_animal/mobs_animal.hpp"
#include "mods/creatures/mobs_animals/mobs_animals.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

// The polar bear names this same text as its prey, so the two must change together.
constexpr std::string_view fox_name = "mobs_animals:fox";
constexpr int feed_count = 10;

// Feeding is all that a click can do here, so its result is not looked at.
void on_fox_click(Mob& fox, PlayerHandle clicker) {
  feed_tame(fox, clicker, {.feed_count = feed_count});
}

MobTypeDef fox_definition(const Translator& S) {
  return {
      .type = MobKind::animal,
      .description = S("Fox"),
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_fox.b3d",
      .textures = {{"mobs_fox.png"}},
      .collisionbox = {-0.5, -0.01, -0.5, 0.5, 0.8, 0.5},
      .animation = {.speed_normal = 15,
                    .clips = {{"stand", {0, 10}}, {"walk", {11, 31}}, {"run", {32, 47}}, {"punch", {48, 71}}}},
      .hp_min = 10,
      .hp_max = 15,
      .damage = 3,
      .view_range = 10,
      .walk_velocity = 3,
      .run_velocity = 3,
      .jump = false,
      .fear_height = 4,
      .drops = MobDropList{{"mobs:leather"}},
      .orbs = OrbRange{4, 6},
      .walk_chance = 75,
      .runaway = false,
      .follow = {"mobs_animals:chicken_raw"},
      .group_attack = true,
      .on_rightclick = on_fox_click,
  };
}

}  // namespace

// Sets no minimum light, unlike the pig's and the chicken's rules, and shares their list of
// ground.
void define_fox(Mobs& mobs, const MobsAnimals& mod, const MobsAnimal& first_mod) {
  mobs.register_mob(fox_name, fox_definition(mod.S));
  mobs.spawn({
      .name = std::string(fox_name),
      .nodes = first_mod.spawn_nodes,
      .chance = 30000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
  mobs.register_egg(fox_name, {mod.S("Fox Egg"), "mobs_fox_egg.png"});
}

}  // namespace terravox
