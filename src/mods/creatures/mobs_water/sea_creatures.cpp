/*
 * Registers two swimming creatures, each in the same three steps: a mob definition, a natural
 * spawn rule and an egg. The name constant ties the steps together, so each creature's three calls
 * must use the same one. Both definitions allow movement in all of `mod.nodes`, flowing water
 * included, while the spawn rules use the narrower `mod.source_nodes`.
 */
#include "mods/creatures/mobs_water/sea_creatures.hpp"

#include "mods/creatures/mobs_water/mobs_water.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view squid_name = "mobs_water:squid";
constexpr std::string_view seafury_name = "mobs_water:seafury";
/// Both sink when out of the water.
constexpr double sinking_speed = -5;

// Swimming is flight confined to the nodes in `fly_in`, which is why `fly` is set and the walk and
// fly clips share frames 5 to 26. `water_damage` is zero because the squid lives in what would
// otherwise be a hazard.
MobTypeDef squid_definition(const MobsWater& mod) {
  return {
      .type = MobKind::animal,
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_water_squid.b3d",
      .textures = {{"mobs_water_squid.png"},
                   {"mobs_water_squid2.png"},
                   {"mobs_water_squid3.png"},
                   {"mobs_water_squid4.png"}},
      .collisionbox = {-0.51, -0.3, -0.51, 0.51, 0.3, 0.51},
      .animation = {.clips = {{"stand", {0, 4}}, {"walk", {5, 26, 5}}, {"fly", {5, 26, 5}}}},
      .hp_min = 8,
      .hp_max = 10,
      .run_velocity = 1,
      .stepheight = 0,
      .fear_height = 5,
      .fly = true,
      .fly_in = mod.nodes,
      .fall_speed = sinking_speed,
      .water_damage = 0,
      .drops = MobDropList{{"dye:black"}, {"dye:black", 2}},
      .passive = true,
      .runaway = true,
  };
}

// Swims by the same flight settings as the squid, but sets neither `passive` nor `runaway` and has
// a punch clip and damage instead. Its box runs from -0.2 to 1.8, so it is two nodes tall and one
// and a half wide.
MobTypeDef seafury_definition(const MobsWater& mod) {
  return {
      .type = MobKind::monster,
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_water_seafury.b3d",
      .textures = {{"mobs_water_seafury.png"}},
      .collisionbox = {-0.75, -0.2, -0.75, 0.75, 1.8, 0.75},
      .animation = {.speed_normal = 8,
                    .clips = {{"stand", {0, 6, 2}}, {"punch", {7, 15}}, {"walk", {16, 30}}, {"fly", {16, 30}}}},
      .hp_min = 25,
      .hp_max = 40,
      .damage = 5,
      .armor = 100.0,
      .view_range = 10,
      .walk_velocity = 2,
      .run_velocity = 3,
      .stepheight = 0,
      .fly = true,
      .fly_in = mod.nodes,
      .fall_speed = sinking_speed,
      .water_damage = 0,
      .drops = MobDropList{{"default:emerald", 5},
                           {"ocean:nitella", 2},
                           {"ocean:nitella", 2},
                           {"ocean:posidonia", 2},
                           {"ocean:posidonia", 2}},
  };
}

}  // namespace

void define_squid(Mobs& mobs, const MobsWater& mod) {
  mobs.register_mob(squid_name, squid_definition(mod));
  // Node and neighbour come from the same list, so a single source with no other beside it does
  // not qualify. The name is converted explicitly because a string_view does not turn into a
  // std::string by itself.
  mobs.spawn({
      .name = std::string(squid_name),
      .nodes = mod.source_nodes,
      .neighbors = mod.source_nodes,
      .min_light = 1,
      .chance = 15000,
      .day_toggle = SpawnTime::day,
  });
  mobs.register_egg(squid_name, {mod.S("Squid Egg"), "mobs_water_squid_egg.png"});
}

void define_seafury(Mobs& mobs, const MobsWater& mod) {
  mobs.register_mob(seafury_name, seafury_definition(mod));
  // Unlike the squid's rule this one sets no light or time of day; the height limit of -8 is what
  // keeps the creature out of water nearer the surface.
  mobs.spawn({
      .name = std::string(seafury_name),
      .nodes = mod.source_nodes,
      .neighbors = mod.source_nodes,
      .chance = 35000,
      .max_height = -8,
  });
  mobs.register_egg(seafury_name, {mod.S("Sea Fury"), "mobs_water_seafury_egg.png"});
}

}  // namespace terravox
