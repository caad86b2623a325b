/*
 * Defines the bunny: its properties, where it spawns, its egg, and what happens on a click and on
 * a spawn. The ground matchers are built once at definition time and shared with the spawn
 * handler, which picks a fur from the nodes under the new bunny. A click goes to feeding first,
 * and only a click that feeding did not use can turn the bunny into a monster.
 */
#include "mods/creatures/mobs_animal/bunny.hpp"

#include <memory>

#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_animal/mobs_animal.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr std::string_view bunny_name = "mobs_animal:bunny";
constexpr std::string_view rotten_flesh = "mobs:rotten_flesh";
// Well above the 1 to 4 health that a bunny is defined with.
constexpr double monster_health = 20;

/// The grounds that colour a bunny's fur, tested in this order.
struct FurGrounds {
  NodeMatcher snow;
  NodeMatcher sand;
  NodeMatcher rock;
};

/// Only the object shows the evil look: the bunny's own textures stay, and come back when it is next loaded.
void turn_monster(Mob& bunny, PlayerHandle feeder, ItemPile flesh) {
  if (!bunny.mobs.is_creative(feeder)) {
    // The pile is the caller's copy of what the player holds, so it has to be written back for the
    // loss to show.
    flesh.pile_take();
    feeder.player_set_wielded_pile(std::move(flesh));
  }
  bunny.object().obj_apply_properties(
      [](ObjectProperties& properties) { properties.ent_textures = {"mobs_bunny_evil.png"}; });
  bunny.own.type = MobKind::monster;
  bunny.health = monster_health;
  // The definition makes bunnies passive, so changing the type alone would leave this one passive.
  bunny.own.passive = false;
}

void on_bunny_click(Mob& bunny, PlayerHandle clicker) {
  // Feeding handles the foods in the follow list; rotten flesh is not among them.
  if (used_click(feed_tame(bunny, clicker, {.feed_count = 4}))) return;

  ItemPile held = clicker.player_wielded_pile();
  if (held.is(rotten_flesh)) turn_monster(bunny, clicker, std::move(held));
}

std::optional<TextureSet> fur_for_ground(const Mob& bunny, const FurGrounds& grounds) {
  const NodePos below = nearest_node(bunny.position()).below();
  const Map& map = bunny.game.map;
  // The search reaches one node around the ground, so the first match wins over the nearest: a
  // bunny on sand beside snow turns white.
  if (map.find_nearby_node(below, 1, grounds.snow)) return TextureSet{"mobs_bunny_white.png"};
  if (map.find_nearby_node(below, 1, grounds.sand)) return TextureSet{"mobs_bunny_brown.png"};
  if (map.find_nearby_node(below, 1, grounds.rock)) return TextureSet{"mobs_bunny_grey.png"};
  return std::nullopt;
}

/// Without any of the grounds nearby, the fur drawn at random stays.
bool colour_fur(Mob& bunny, const FurGrounds& grounds) {
  if (const std::optional<TextureSet> fur = fur_for_ground(bunny, grounds)) {
    // The fur is stored in the mob as well as set on the object; the object's textures alone would
    // not last past a reload.
    bunny.base.textures = *fur;
    bunny.look.textures = *fur;
    bunny.object().obj_apply_properties([&](ObjectProperties& properties) { properties.ent_textures = *fur; });
  }
  return true;
}

// The spawn handler holds a share of the grounds, which keeps the matchers alive after
// define_bunny has returned.
MobTypeDef bunny_definition(const Translator& S, std::shared_ptr<const FurGrounds> grounds) {
  return {
      .type = MobKind::animal,
      .description = S("Bunny"),
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_bunny.b3d",
      .textures = {{"mobs_bunny_grey.png"}, {"mobs_bunny_brown.png"}, {"mobs_bunny_white.png"}},
      .collisionbox = {-0.268, -0.5, -0.268, 0.268, 0.167, 0.268},
      .animation = {.clips = {{"stand", {1, 15}}, {"walk", {16, 24}}, {"punch", {16, 24}}}},
      .hp_min = 1,
      .hp_max = 4,
      .damage = 5,
      .reach = 1,
      .stepheight = 0.6,
      .jump_height = 5,
      .fear_height = 2,
      .drops = MobDropList{{"mobs:rabbit_raw"}, {"mobs:rabbit_hide", 1, 0, 1}},
      .orbs = OrbRange{1, 2},
      .passive = true,
      .runaway = true,
      .runaway_from = {"player"},
      .follow = {"flora", "farming_addons:carrot"},
      .on_rightclick = on_bunny_click,
      .on_spawn = [grounds = std::move(grounds)](Mob& bunny) { return colour_fur(bunny, *grounds); },
  };
}

}  // namespace

void define_bunny(Mobs& mobs, const MobsAnimal& mod) {
  const ItemRegistry& items = mobs.game.items;
  auto grounds = std::make_shared<const FurGrounds>(FurGrounds{
      .snow = items.make_matcher({"default:snow", "default:snowblock", "default:dirt_with_snow"}),
      .sand = items.make_matcher({"group:sand"}),
      .rock = items.make_matcher({"default:stone", "default:gravel"}),
  });
  mobs.register_mob(bunny_name, bunny_definition(mod.S, std::move(grounds)));
  // Two of these nodes, the grass ones, match no fur ground, so a bunny there keeps its random fur
  // unless snow, sand or rock is within reach.
  mobs.spawn({
      .name = std::string(bunny_name),
      .nodes = {"default:snow", "default:snowblock", "default:dirt_with_snow", "default:dirt_with_grass",
                "default:dirt_with_dry_grass"},
      .min_light = 10,
      .chance = 20000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
  mobs.register_egg(bunny_name, {mod.S("Bunny Egg"), "mobs_bunny_egg.png"});
}

}  // namespace terravox
