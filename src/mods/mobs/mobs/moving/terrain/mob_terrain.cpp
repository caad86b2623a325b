/*
 * Gives mobs their reading of the map: the node type at a point, and the facts about a type that
 * tell whether it is wet, burning, burying or a barrier. The constructor looks up the shared air
 * and ground types and builds the matchers for danger and for land. node_ok() then turns a point
 * into a type, which can be handed on to facts().
 */
#include "mods/mobs/mobs/moving/terrain/mob_terrain.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "platform/map/map.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

std::string_view fallback_name(const ItemRegistry& items) {
  // The returned view may point into the alias registry's own string, so it has to be used before
  // that entry changes. The constructor uses it at once.
  const std::string* target = find_entry(items.alias_registry(), "mapgen_dirt");
  return target ? std::string_view(*target) : "default:dirt";
}

bool is_barrier_name(std::string_view name) {
  return text_contains(name, "fence") || text_contains(name, "gate") || text_contains(name, "wall");
}

MobNodeFacts derive_facts(const ItemType& type) {
  if (!type.node) return {};

  const RenderStyle style = type.node->render_style;
  const bool buries = type.node->is_solid && style == RenderStyle::full_block;
  // Suffocation is switched off by a rating of exactly 1: a solid full block rated 2 still
  // suffocates, and one rated 1 still buries.
  return {
      .is_water = type.rating("water") != 0,
      .is_igniter = type.rating("igniter") != 0,
      .is_lava = type.rating("lava") != 0,
      .is_liquid = type.rating("liquid") != 0,
      .buries = buries,
      .suffocates = buries && type.rating("disable_suffocation") != 1,
      .is_open = style == RenderStyle::invisible_shape || style == RenderStyle::liquid_shape ||
                 style == RenderStyle::flowing_liquid_shape,
      .is_barrier = is_barrier_name(type.name),
      .is_snow = type.name == "default:snow",
      .contact_damage = type.node->contact_damage,
      .liquid_slowness = type.node->liquid_slowness,
  };
}

}  // namespace

MobTerrain::MobTerrain(Game& game)
    : air(*game.items.make_node("air").type),
      fallback_node(*game.items.make_node(fallback_name(game.items)).type),
      water_nodes(game.items.table(), {"group:water"}),
      fire_nodes(game.items.table(), {"group:igniter"}),
      water_and_fire_nodes(game.items.table(), {"group:water", "group:igniter"}),
      land_nodes(game.items.table(), {"group:soil", "group:stone", "group:sand", "default:ice", "default:snowblock"}),
      map_(game.map),
      facts_(game.items.table(), derive_facts) {}

const ItemType& MobTerrain::node_ok(Vec3 point, const ItemType& fallback) const {
  const std::optional<Node> node = map_.read_node_if_loaded(nearest_node(point));
  return node && node->definition() ? *node->type : fallback;
}

}  // namespace terravox
