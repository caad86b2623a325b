#include "mods/creatures/mobs_animals/parrot.hpp"

#include <fmt/format.h>

#include "mods/creatures/mobs_animals/mobs_animals.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view parrot_name = "mobs_animals:parrot";
/// Parrots once had this name, which the egg keeps; it spawns a wild parrot of today's name.
constexpr std::string_view earlier_parrot_name = "mobs_animal:parrot";
constexpr int feed_count = 8;

void on_parrot_click(Mob& parrot, PlayerHandle clicker) {
  feed_tame(parrot, clicker, {.feed_count = feed_count});
}

MobTypeDef parrot_definition(const Translator& S) {
  return {
      .type = MobKind::animal,
      .description = S("Parrot"),
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_parrot.b3d",
      .textures = {{"mobs_parrot_green.png"}, {"mobs_parrot_red.png"}, {"mobs_parrot_yellow.png"}},
      .collisionbox = {-0.35, -0.01, -0.35, 0.35, 0.75, 0.35},
      // It does not fly: the fly frames show while it walks through the air.
      .animation = {.clips = {{"stand", {0, 79}}, {"walk", {80, 99}}, {"run", {120, 131}}, {"fly", {120, 131}}}},
      .makes_footstep_sound = true,
      .hp_min = 8,
      .hp_max = 10,
      .run_velocity = 3,
      .fear_height = 5,
      .fall_speed = -8,
      .fall_damage = 0,
      .water_damage = 1,
      .passive = true,
      .runaway = true,
      .follow = {"seed"},
      .on_rightclick = on_parrot_click,
  };
}

}  // namespace

void define_parrot(Mobs& mobs, const MobsAnimals& mod) {
  mobs.register_mob(parrot_name, parrot_definition(mod.S));
  mobs.spawn({
      .name = std::string(parrot_name),
      .nodes = {"default:grass", "default:dry_grass", "default:junglegrass", "default:leaves", "default:jungleleaves",
                "default:acacia_leaves", "default:birch_leaves"},
      .min_light = 10,
      .chance = 15000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
  // The egg under the earlier name spawns its placeholder, which the framework skips for the parrot itself.
  mobs.alias_mob(earlier_parrot_name, parrot_name);
  mobs.register_egg(fmt::format(":{}", earlier_parrot_name), {mod.S("Parrot Egg"), "mobs_parrot_egg.png"});
}

}  // namespace terravox
