/*
 * Makes mobs appear by themselves on matching nodes. spawn_specific() applies the server's setting
 * to a rule and registers it either as a load action or as a periodic one. Both end in
 * try_to_spawn(), which first asks about the surroundings, then about the cell above the node, and
 * only then creates the mob. The rule is copied into the action, so later changes to the caller's
 * rule have no effect.
 */
#include "mods/mobs/mobs/spawning/spawning.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "builtin/game/registration.hpp"
#include "mods/mobs/mobs/mob.hpp"
#include "mods/mobs/mobs/mobs.hpp"
#include "platform/map/map.hpp"
#include "platform/server/clock.hpp"
#include "platform/server/log.hpp"
#include "platform/server/settings.hpp"
#include "support/random.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

constexpr double census_radius = 32;
constexpr double ticks_per_day = 24000;
constexpr double day_start = 4500;
constexpr double day_end = 19500;
/// From the centre of its cell, which leaves a new mob's feet just above the floor.
constexpr double feet_height = -0.4;

/// Who is around a spawn position.
struct Census {
  int mobs_of_name = 0;
  bool has_player = false;
};

Census count_mobs(Mobs& mobs, NodePos pos, std::string_view name) {
  Census census;
  for (const ObjectHandle object : mobs.nearby(pos.center(), census_radius)) {
    const Entity* entity = object.obj_entity_table();
    // Whatever has no entity table is taken for a player.
    if (!entity) census.has_player = true;
    if (entity && entity->registered_name() == name) ++census.mobs_of_name;
  }
  return census;
}

bool suits_time(const Clock& clock, SpawnTime time) {
  if (time == SpawnTime::any) return true;

  const double tick = clock.day_fraction() * ticks_per_day;
  // Both bounds belong to the night. A day fraction of 0.5 gives tick 12000, which is day; 0.1
  // gives 2400, which is night.
  const bool is_day = tick > day_start && tick < day_end;
  return is_day == (time == SpawnTime::day);
}

bool suits_light(const Map& map, const MobSpawnDef& rule, NodePos cell) {
  // The widest range skips the light reading, so such a rule also passes where the light is
  // unknown. With a narrower range, unknown light refuses the spawn.
  if (rule.min_light == 0 && rule.max_light == sunlight_level) return true;

  const std::optional<int> light = map.node_light_level(cell);
  return light && *light >= rule.min_light && *light <= rule.max_light;
}

bool has_headroom(const MobTerrain& terrain, const Box& body, NodePos cell) {
  // A body 1.9 high rounds down to 1, which checks rises 0 and 1, so two cells. One of 0.9 checks
  // a single cell. A cell that is not loaded is judged as the fallback ground.
  const int height = std::max(floor_to_int(body.max.y - body.min.y), 0);
  for (int rise = 0; rise <= height; ++rise) {
    if (terrain.node_ok(cell.above(rise).center()).traits.is_solid) return false;
  }
  return true;
}

/// What does not depend on the cell that the mob would take.
bool may_spawn_around(Mobs& mobs, const MobSpawnDef& rule, NodePos pos, Node node, std::optional<int> objects_around) {
  // The veto is told the position of the matched node, not of the cell above it that the mob would
  // take.
  if (mobs.active_mobs.is_at_limit() || mobs.spawn_abm_check(pos, node, rule.name)) return false;
  // A load action has no object count to offer, so this limit applies to periodic spawning alone.
  if (objects_around && *objects_around >= mobs.settings.max_objects_per_block) return false;

  const Census census = count_mobs(mobs, pos, rule.name);
  // A player has to be within the census radius, for spawning on load as well. A count of 1 lets a
  // mob appear only where none of its name is near.
  if (!census.has_player || census.mobs_of_name >= rule.active_object_count) return false;
  if (mobs.settings.mobs_spawn_protected && mobs.game.operations.position_protected(pos, "")) return false;
  return suits_time(mobs.game.clock, rule.day_toggle);
}

void try_to_spawn(Mobs& mobs, const MobSpawnDef& rule, NodePos pos, Node node, std::optional<int> objects_around) {
  if (!may_spawn_around(mobs, rule, pos, node, objects_around)) return;

  const Box& body = mobs.find_type(rule.name)->collisionbox;
  const NodePos cell = pos.above();
  if (cell.y < rule.min_height || cell.y > rule.max_height) return;
  if (!suits_light(mobs.game.map, rule, cell) || !has_headroom(mobs.terrain, body, cell)) return;

  // The entity's origin is not at its feet. With a box that starts at -1, the origin goes 0.6
  // above the cell's centre, which puts the feet at -0.4, just over the floor at -0.5.
  const Vec3 position = cell.center().raised(feet_height - body.min.y);
  Mob* mob = as_mob(mobs.game.objects.spawn_entity(position, rule.name));
  if (mob && rule.on_spawn) rule.on_spawn(*mob, position);
}

/// False when the setting switches the mob's spawning off.
bool apply_setting(Game& game, MobSpawnDef& rule) {
  const std::optional<std::string> setting = game.settings.setting_text(rule.name);
  if (!setting) return true;

  const std::vector<std::string_view> pieces = split_text(*setting, ',');
  // A missing or unreadable piece leaves the rule's own value in place: "8000" changes the chance
  // and keeps the count, while "8000,3" changes both.
  const auto number_at = [&](std::size_t index) {
    return index < pieces.size() ? parse_number(pieces[index]) : std::nullopt;
  };
  const double chance = number_at(0).value_or(rule.chance);
  if (chance == 0) {
    game.log.warning("[mobs] {} has spawning disabled", rule.name);
    return false;
  }

  rule.chance = truncate_to_int(chance);
  rule.active_object_count = truncate_to_int(number_at(1).value_or(rule.active_object_count));
  game.log.action("[mobs] Chance setting for {} changed to {} (total: {})", rule.name, rule.chance,
                  rule.active_object_count);
  return true;
}

void spawn_on_load(Mobs& mobs, const MobSpawnDef& rule) {
  const NodeMatcher neighbors = mobs.game.items.make_matcher(rule.neighbors);
  // The load action is given neither a chance nor neighbors, so both are tested here. The periodic
  // action hands them over in its definition instead.
  const auto action = [&mobs, rule, neighbors](Game& game, NodePos pos, Node node) {
    if (game.random.one_in(rule.chance) && game.map.find_nearby_node(pos, 1, neighbors)) {
      try_to_spawn(mobs, rule, pos, node, std::nullopt);
    }
  };
  NodeLoadAction load_action{
      .load_action_name = rule.name + "_spawning",
      .action_label = rule.name + " spawning",
      .match_nodes = rule.nodes,
      .includes_new_blocks = true,
      .load_action_fn = action,
  };
  define_node_load_action(mobs.game, std::move(load_action));
}

void spawn_periodically(Mobs& mobs, const MobSpawnDef& rule) {
  const auto action = [&mobs, rule](Game& /*game*/, const ActionSite& site) {
    try_to_spawn(mobs, rule, site.pos, site.node, site.objects_in_and_around);
  };
  // A setting of 0.5 is not 0, so it passes the check that disables spawning, and is then cut to
  // 0; the lower bound of 1 catches that. Intervals missed while a block was unloaded are not made
  // up for.
  PeriodicNodeAction periodic_action{
      .action_label = rule.name + " spawning",
      .match_nodes = rule.nodes,
      .required_neighbors = rule.neighbors,
      .run_interval = rule.interval.value_or(mobs.settings.spawn_interval),
      .run_chance = std::max(rule.chance, 1),
      .catch_up_missed = false,
      .periodic_action_fn = action,
  };
  define_periodic_node_action(mobs.game, std::move(periodic_action));
}

}  // namespace

void spawn_specific(Mobs& mobs, MobSpawnDef rule) {
  MobSpawnRecord* record = find_entry(mobs.spawning_mobs, rule.name);
  // The setting is read last, so nothing is logged about it when spawning is off or the mob has no
  // record.
  if (!mobs.settings.mobs_spawn || !record || !apply_setting(mobs.game, rule)) return;

  // Stored after the setting was applied, so the record holds the count that is really in force.
  record->aoc = rule.active_object_count;
  if (rule.on_map_load) {
    spawn_on_load(mobs, rule);
  } else {
    spawn_periodically(mobs, rule);
  }
}

}  // namespace terravox
