#include "mods/creatures/mobs_animals/panda.hpp"

#include "mods/creatures/mobs_animals/mobs_animals.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view panda_name = "mobs_animals:panda";
/// The panda follows no food, so only its owner's name tag ends up here.
constexpr int feed_count = 20;
/// Twice the share of a blow that reaches a creature of the usual 100.
constexpr double fragile_armor = 200;

void on_panda_click(Mob& panda, PlayerHandle clicker) {
  feed_tame(panda, clicker, {.feed_count = feed_count});
}

MobTypeDef panda_definition(const Translator& S) {
  return {
      .type = MobKind::animal,
      .description = S("Panda"),
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_panda.b3d",
      .textures = {{"mobs_panda.png"}},
      .collisionbox = {-0.4, -0.45, -0.4, 0.4, 0.45, 0.4},
      // Now and then it stands on one of three single frames in place of the long stand.
      .animation = {.speed_normal = 15,
                    .clips = {{"stand", {130, 270}},
                              {"stand1", {0, 0}},
                              {"stand2", {1, 1}},
                              {"stand3", {2, 2}},
                              {"walk", {10, 70}},
                              {"run", {10, 70}},
                              {"punch", {80, 120}}}},
      .sounds = {.random = "mobs_panda", .attack = "mobs_panda"},
      .hp_min = 10,
      .hp_max = 24,
      .damage = 3,
      .armor = fragile_armor,
      .view_range = 8,
      .walk_velocity = 0.5,
      .run_velocity = 1.5,
      .jump = false,
      .fear_height = 6,
      .water_damage = 1,
      .drops = MobDropList{{"mobs:meat_raw"},
                           {"mobs:meat_raw"},
                           {"mobs:meat_raw", 2},
                           {"mobs:meat_raw", 2},
                           {"mobs:leather"},
                           {"mobs:leather", 2}},
      .orbs = OrbRange{3, 5},
      .walk_chance = 5,
      .pathfinding = Pathfinding::plan,
      .group_attack = false,
      .attacks_monsters = true,
      .on_rightclick = on_panda_click,
  };
}

}  // namespace

void define_panda(Mobs& mobs, const MobsAnimals& mod) {
  mobs.register_mob(panda_name, panda_definition(mod.S));
  mobs.spawn({
      .name = std::string(panda_name),
      .nodes = {"default:dirt_with_grass", "default:dirt_with_dry_grass"},
      .chance = 30000,
      .min_height = 10,
      .max_height = 80,
      .day_toggle = SpawnTime::day,
  });
  mobs.register_egg(panda_name, {mod.S("Panda Egg"), "mobs_panda_egg.png"});
}

}  // namespace terravox
