#include "mods/nature/flowers/spread.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/flowers/flower_table.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

constexpr int least_flower_light = 12;
constexpr int spread_reach = 4;
/// More plants than this around a plant keep it from spreading.
constexpr int most_crowded_flora = 7;
constexpr int seedlings_per_turn = 3;
constexpr int wild_flower_chance = 3;

/// Mushrooms live where even noon is this dark.
constexpr int brightest_mushroom_noon = 3;
constexpr double noon = 0.5;

bool is_bright(const Map& map, NodePos pos, int least_light) {
  return map.node_light_level(pos).value_or(0) >= least_light;
}

/// Nothing where the light is unknown.
std::optional<bool> is_dark_at_noon(const Map& map, NodePos pos) {
  const std::optional<int> light = map.node_light_level(pos, noon);
  if (!light) return std::nullopt;
  return *light <= brightest_mushroom_noon;
}

std::string seedling_of(Game& game, Node parent) {
  if (!game.random.one_in(wild_flower_chance)) return parent.name();
  return fmt::format("flowers:{}", game.random.pick(flower_table).name);
}

}  // namespace

SpreadMatchers make_spread_matchers(const Game& game) {
  return {
      .flora = game.items.make_matcher({"group:flora"}),
      .soil = game.items.make_matcher({"group:soil"}),
      .mushroom_ground = game.items.make_matcher({"group:soil", "group:tree"}),
  };
}

/// Each seedling lands only on ground like the parent's own, so a flower on green grass never crosses onto dry grass.
void spread_flower(Game& game, const SpreadMatchers& matchers, NodePos pos, Node node) {
  Map& map = game.map;
  const Node under = map.read_node(pos.below());
  if (under.rating("sand") == 1 && !under.is("default:sand")) {
    map.write_node(pos, "default:dry_shrub");
    return;
  }
  if (under.rating("soil") == 0 || !is_bright(map, pos, least_flower_light)) return;

  const NodeArea area{pos - NodePos{spread_reach, spread_reach, spread_reach},
                      pos + NodePos{spread_reach, spread_reach, spread_reach}};
  if (map.list_nodes_in_box(area, matchers.flora).size() > most_crowded_flora) return;

  const std::vector<NodePos> soils = map.list_exposed_nodes_in_box(area, matchers.soil);
  const int tries = std::min(seedlings_per_turn, static_cast<int>(soils.size()));
  for (int turn = 0; turn < tries; ++turn) {
    const NodePos soil = game.random.pick(soils);
    if (!is_bright(map, soil.above(), least_flower_light) || map.read_node(soil).name() != under.name()) continue;
    map.write_node(soil.above(), seedling_of(game, node));
  }
}

/// A mushroom that a noon sun could reach does not spread, and in full sunlight it withers.
void spread_mushroom(Game& game, const SpreadMatchers& matchers, NodePos pos, Node node) {
  Map& map = game.map;
  const std::optional<bool> is_shaded = is_dark_at_noon(map, pos);
  if (!is_shaded) return;
  if (!*is_shaded) {
    if (map.node_light_level(pos) == sunlight_level) map.clear_node(pos);
    return;
  }

  const std::vector<NodePos> grounds =
      map.list_exposed_nodes_in_box({pos + NodePos{-1, -2, -1}, pos + NodePos{1, 1, 1}}, matchers.mushroom_ground);
  if (grounds.empty()) return;

  const NodePos ground = game.random.pick(grounds);
  if (is_dark_at_noon(map, ground.above()).value_or(false)) map.write_node(ground.above(), node.name());
}

}  // namespace terravox
