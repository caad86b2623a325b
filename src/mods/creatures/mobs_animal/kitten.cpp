/*
 * Defines the cat: its properties, the click that feeds it, where it spawns and its egg. The
 * definition is registered with its click handler, and the spawn rule and the egg refer to it by
 * the same name.
 */
#include "mods/creatures/mobs_animal/kitten.hpp"

#include "mods/creatures/mobs_animal/mobs_animal.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view kitten_name = "mobs_animal:kitten";

void on_kitten_click(Mob& kitten, PlayerHandle clicker) {
  // The result is dropped because a click on a cat does nothing beyond feeding.
  feed_tame(kitten, clicker, {.feed_count = 4});
}

// The walk clip covers frames 0 to 96 and the stand clip 97 to 192, so the two do not overlap. One
// of the four textures serves as the whole coat.
MobTypeDef kitten_definition(const Translator& S) {
  return {
      .type = MobKind::animal,
      .description = S("Cat"),
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_kitten.b3d",
      .textures = {{"mobs_kitten_striped.png"},
                   {"mobs_kitten_splotchy.png"},
                   {"mobs_kitten_ginger.png"},
                   {"mobs_kitten_sandy.png"}},
      .visual_size = {0.5, 0.5},
      .collisionbox = {-0.3, -0.3, -0.3, 0.3, 0.1, 0.3},
      .animation = {.speed_normal = 42, .clips = {{"stand", {97, 192}}, {"walk", {0, 96}}}},
      .sounds = {.random = "mobs_kitten"},
      .hp_min = 8,
      .hp_max = 10,
      .view_range = 8,
      .walk_velocity = 0.6,
      .run_velocity = 2,
      .stepheight = 0.6,
      .jump_height = 5,
      .fear_height = 3,
      .drops = MobDropList{{"farming:string"}},
      .orbs = OrbRange{1, 2},
      .passive = true,
      .walk_chance = 15,
      .runaway = true,
      .follow = {"default:fish_raw"},
      .on_rightclick = on_kitten_click,
  };
}

}  // namespace

void define_kitten(Mobs& mobs, const MobsAnimal& mod) {
  mobs.register_mob(kitten_name, kitten_definition(mod.S));
  mobs.spawn({
      .name = std::string(kitten_name),
      .nodes = mod.spawn_nodes,
      .min_light = 10,
      .chance = 20000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
  // The egg uses the registered name, so a change to kitten_name reaches all three calls.
  mobs.register_egg(kitten_name, {mod.S("Cat's Egg"), "mobs_kitten_egg.png"});
}

}  // namespace terravox
