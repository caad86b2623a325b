/*
 * Registers two bears from one shared definition, to which each adds its own drops and behaviour.
 * The brown bear gets a click handler through which its owner changes its order, while the polar
 * bear gets a prey instead. The earlier names are tied to the brown bear at the end, once its type
 * and egg are registered.
 */
#include "mods/creatures/mobs_animals/bear.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/creatures/mobs_animals/mobs_animals.hpp"
#include "mods/mobs/mobs/keeping/feeding.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {
namespace {

constexpr std::string_view brown_bear = "mobs_animals:bear_brown";
constexpr std::string_view polar_bear = "mobs_animals:bear_polar";
/// Both bears once went by these names, which now lead to the brown one.
constexpr std::string_view earlier_bear_names[] = {"mobs_animal:bear", "mobs_animals:bear"};

/// Only the owner's name tag is ever used up: a bear follows no food.
constexpr int feed_count = 10;
// The type itself walks at 3, so a bear slows to this pace only after an order to stand or to
// roam.
constexpr double strolling_velocity = 1;
constexpr double following_velocity = 3;

// Sets order, state and speed together, so that a bear told to stand is not left walking, nor one
// told to roam left at following speed.
void give_order(Mob& bear, MobOrder order, MobState state, double walk_velocity) {
  bear.own.order = order;
  bear.state = state;
  bear.own.walk_velocity = walk_velocity;
}

/// A bare-handed click of its owner: with sneak it roams free, otherwise it stands or follows by turns.
void on_brown_bear_click(Mob& bear, PlayerHandle clicker) {
  // Feeding sees the click first; if it uses it, for instance for a name tag, the same click must
  // not change the order as well.
  if (used_click(feed_tame(bear, clicker, {.feed_count = feed_count}))) return;
  if (!clicker.player_wielded_pile().pile_is_empty() || clicker.player_login_name() != bear.owner()) return;

  if (clicker.player_controls().sneak) {
    give_order(bear, MobOrder::none, MobState::walk, strolling_velocity);
  } else if (bear.order() == MobOrder::follow) {
    give_order(bear, MobOrder::stand, MobState::stand, strolling_velocity);
  } else {
    // Reached from no order as well as from standing. A bear without an order thus follows at the
    // first plain click, stands at the second and follows again at the third.
    give_order(bear, MobOrder::follow, MobState::walk, following_velocity);
  }
}

// Holds what both bears share. It sets neither drops nor a click handler, so the callers must add
// those they want.
MobTypeDef bear_definition(std::string description, std::string texture) {
  return {
      .type = MobKind::animal,
      .description = std::move(description),
      .visual = VisualKind::mesh_model,
      .mesh = "mobs_bear.b3d",
      .textures = {{std::move(texture)}},
      .collisionbox = {-0.75, -0.01, -0.75, 0.75, 1.49, 0.75},
      .animation = {.speed_normal = 15,
                    .clips = {{"stand", {98, 197}}, {"walk", {0, 20}}, {"run", {21, 36}}, {"punch", {37, 97}}}},
      .sounds = {.random = "mobs_bear", .attack = "mobs_bear_angry"},
      .hp_min = 15,
      .hp_max = 20,
      .damage = 4,
      .view_range = 10,
      .walk_velocity = 3,
      .run_velocity = 3,
      .jump = false,
      .fear_height = 4,
      .orbs = OrbRange{3, 5},
      .walk_chance = 25,
      .pathfinding = Pathfinding::plan,
      .group_attack = true,
      .attacks_monsters = true,
  };
}

MobTypeDef brown_bear_definition(const Translator& S) {
  MobTypeDef bear = bear_definition(S("Brown Bear"), "mobs_bear.png");
  bear.drops = MobDropList{{"mobs:meat_raw"},    {"mobs:meat_raw"}, {"mobs:meat_raw", 2},
                           {"mobs:meat_raw", 2}, {"mobs:leather"},  {"mobs:leather", 2}};
  bear.on_rightclick = on_brown_bear_click;
  return bear;
}

// Without a click handler this bear takes no orders. The prey is given by its registered name,
// which must stay the same as fox_name in the fox's code.
MobTypeDef polar_bear_definition(const Translator& S) {
  MobTypeDef bear = bear_definition(S("Polar Bear"), "mobs_bear_polar.png");
  bear.drops = MobDropList{{"mobs:meat_raw"}, {"mobs:meat_raw"}, {"mobs:meat_raw", 2}, {"mobs:meat_raw", 2}};
  bear.specific_attack = {"mobs_animals:fox"};
  return bear;
}

// The two lists of ground have no node in common: the brown bear keeps to soil and sand, the polar
// bear to snow and ice.
void define_bear_spawning(Mobs& mobs) {
  mobs.spawn({
      .name = std::string(brown_bear),
      .nodes = {"default:dirt", "default:dirt_with_grass", "default:dirt_with_dry_grass", "default:sand",
                "default:redsand"},
      .chance = 30000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
  mobs.spawn({
      .name = std::string(polar_bear),
      .nodes = {"default:dirt_with_snow", "default:snow", "default:snowblock", "default:ice"},
      .chance = 30000,
      .min_height = 0,
      .day_toggle = SpawnTime::day,
  });
}

}  // namespace

void define_bears(Mobs& mobs, const MobsAnimals& mod) {
  mobs.register_mob(brown_bear, brown_bear_definition(mod.S));
  mobs.register_mob(polar_bear, polar_bear_definition(mod.S));
  define_bear_spawning(mobs);
  mobs.register_egg(brown_bear, {mod.S("Brown Bear Egg"), "mobs_bear_egg.png"});
  mobs.register_egg(polar_bear, {mod.S("Polar Bear Egg"), "mobs_bear_polar_egg.png"});
  // Each earlier name needs two aliases, one for the mob and one for the item, because mobs and
  // items are looked up separately.
  for (const std::string_view earlier : earlier_bear_names) {
    mobs.alias_mob(earlier, brown_bear);
    mobs.game.items.define_alias(earlier, brown_bear);
  }
}

}  // namespace terravox
