/*
 * Walks a column in one direction, chosen from the start node, until it meets a listed ground node
 * with an open name above it. Each position goes to the kept blocks before it is read, and a read
 * that misses loads the block and reads again.
 */
#include "mods/creatures/villages/planning/surface_search.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "mods/creatures/villages/construction/kept_blocks.hpp"
#include "platform/map/blocks/bulk_map_buffer.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr std::array<std::string_view, 4> surface_nodes{"default:dirt_with_grass", "default:dirt_with_snow",
                                                        "default:dirt_with_dry_grass", "default:sand"};

/// Tested anywhere in the full name, so "stairs:stair_wood" counts as open for its "air".
constexpr std::array<std::string_view, 7> open_words{"air", "snow", "fern", "flower", "bush", "tree", "grass"};

bool names_open_space(std::string_view name) {
  return std::ranges::any_of(open_words, [name](std::string_view word) { return name.find(word) != name.npos; });
}

bool is_surface_node(std::string_view name) {
  return std::ranges::find(surface_nodes, name) != surface_nodes.end();
}

Node read_loading(Game& game, NodePos pos) {
  if (const std::optional<Node> node = game.map.read_node_if_loaded(pos)) return *node;
  open_bulk_map_buffer(game.platform, {pos, pos});
  return game.map.read_node(pos);
}

// Never loads anything: a node above that is not loaded counts as not open, and the walk goes on.
bool is_open_above(const Game& game, NodePos pos) {
  const std::optional<Node> above = game.map.read_node_if_loaded(pos.above());
  return above && names_open_space(above->name());
}

}  // namespace

std::optional<Surface> find_surface(Game& game, NodePos start, KeptBlocks& kept) {
  // The direction is settled before anything is loaded, so an unloaded start looks upward.
  const std::optional<Node> first = game.map.read_node_if_loaded(start);
  const int step = first && first->name().find("air") != std::string::npos ? -1 : 1;

  NodePos pos = start;
  // Counts the start as the first try: downward from y = 100, the last position tested is y = -99.
  for (int tried = 0; tried < surface_search_reach; ++tried, pos.y += step) {
    kept.keep(pos);
    const Node node = read_loading(game, pos);
    // Still "ignore" after the load, so the block cannot be had and walking on is pointless.
    if (node.is_ignore()) return std::nullopt;
    if (is_surface_node(node.name()) && is_open_above(game, pos)) return Surface{pos, node.name()};
  }
  return std::nullopt;
}

}  // namespace terravox
