#include "mods/mechanisms/deprecated/legacy_pistons.hpp"

#include <array>
#include <vector>

#include <fmt/format.h>

#include "builtin/game/interaction/facing.hpp"
#include "builtin/game/registration.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr std::string_view name_start = "voltics_pistons:piston_";

/// The older pistons kept the way they stood in groups of four values of the second byte.
constexpr int values_per_group = 4;
/// Indexed by that group: the way opposite to where a piston pointing up pushed.
constexpr std::array<Vec3, 6> group_directions{{
    {0, -1, 0},
    {0, 0, -1},
    {0, 0, 1},
    {-1, 0, 0},
    {1, 0, 0},
    {0, 1, 0},
}};

/// The node names of each kind of older piston, after the vertical word.
constexpr std::string_view stored_parts[] = {"normal_off", "normal_on", "pusher_normal",
                                             "sticky_off", "sticky_on", "pusher_sticky"};

struct VerticalWay {
  std::string_view word;
  std::string_view label;
  /// A piston pointing down stood the other way round in the same group.
  int sign;
};

constexpr VerticalWay vertical_ways[] = {
    {"up_", "Upgrade legacy pistons pointing up", 1},
    {"down_", "Upgrade legacy pistons pointing down", -1},
};

const VerticalWay* vertical_way_of(std::string_view rest) {
  for (const VerticalWay& way : vertical_ways) {
    if (rest.starts_with(way.word)) return &way;
  }
  return nullptr;
}

std::vector<std::string> stored_names(const VerticalWay& way) {
  std::vector<std::string> names;
  for (const std::string_view part : stored_parts) names.push_back(fmt::format("{}{}{}", name_start, way.word, part));
  return names;
}

void upgrade_piston(Game& game, NodePos pos, Node node) {
  const std::optional<UpgradedPiston> upgraded = upgraded_legacy_piston(node.name(), node.param2);
  if (upgraded) game.map.exchange_node(pos, upgraded->name, static_cast<std::uint8_t>(upgraded->facing));
}

}  // namespace

std::optional<UpgradedPiston> upgraded_legacy_piston(std::string_view name, int param2) {
  if (!name.starts_with(name_start)) return std::nullopt;
  const std::string_view rest = name.substr(name_start.size());
  const VerticalWay* way = vertical_way_of(rest);
  const auto group = static_cast<std::size_t>(param2 / values_per_group);
  if (!way || param2 < 0 || group >= group_directions.size()) return std::nullopt;

  const Vec3 direction = group_directions[group] * way->sign;
  return UpgradedPiston{.name = fmt::format("{}{}", name_start, rest.substr(way->word.size())),
                        .facing = facing_from_direction(direction, FacingDirections::all_six)};
}

void define_legacy_piston_upgrades(Game& game) {
  for (const VerticalWay& way : vertical_ways) {
    define_node_load_action(game, {.load_action_name = fmt::format(":voltics_pistons:replace_legacy_piston_{}",
                                                                   way.word.substr(0, way.word.size() - 1)),
                                   .action_label = std::string(way.label),
                                   .match_nodes = stored_names(way),
                                   .load_action_fn = upgrade_piston});
  }
}

}  // namespace terravox
