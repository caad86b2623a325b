/*
 * Takes nodes that have lost their hold out of the map, turning some into falling entities and
 * others into dropped items. Placing, digging or punching a node starts a search of the cells
 * around it, and each cell where something gave way is searched around in turn, until nothing
 * moves any more. The rules for what holds a node are read from its group ratings.
 */
#include "builtin/game/entities/falling.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "builtin/game/entities/falling_node.hpp"
#include "builtin/game/handlers.hpp"
#include "builtin/game/interaction/node_drops.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/map/shapes/orientation.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/effects.hpp"
#include "support/random.hpp"

namespace terravox {
namespace {

/// From the bottom up, so that the lowest node of a column is the first to fall.
// clang-format off
constexpr std::array<NodePos, 11> settle_offsets{{
    {-1, -1, 0}, {1, -1, 0}, {0, -1, -1}, {0, -1, 1}, {0, -1, 0},
    {-1, 0, 0},  {1, 0, 0},  {0, 0, 1},   {0, 0, -1}, {0, 0, 0},
    {0, 1, 0},
}};
// clang-format on

void play_fall_sound(Game& game, NodePos pos, Node node) {
  if (!node.definition()) return;
  if (const auto& sound = node.definition()->node_sound_set.fall_sound) {
    game.effects.play_sound(*sound, {.at_position = pos.center()});
  }
}

bool convert_to_falling_node(Game& game, NodePos pos, Node node) {
  auto* falling = game.objects.spawn_entity(pos.center(), falling_node_type).entity_as<FallingNode>();
  // Without an entity the node stays in the map, so that it is not lost.
  if (!falling) return false;

  // Level and metadata are read from the map by position, so this has to come before the node is
  // cleared.
  falling->set_node({node, game.map.node_fill_level(pos), game.map.node_metadata_at(pos).meta_export()});
  play_fall_sound(game, pos, node);
  game.map.clear_node(pos);
  return true;
}

/// Whether a falling node can go into the cell.
bool gives_way_to(const Map& map, NodePos pos, Node falling) {
  const auto node = map.read_node_if_loaded(pos);
  // An unloaded or unregistered cell holds up what is above it.
  if (!node || !node->definition()) return false;
  if (falling.rating("float") != 0 && node->is_liquid()) return false;

  // A node falls into one of its own type only when that type has fill levels and the cell is not
  // yet full. The test below must still pass as well.
  if (node->type == falling.type) {
    const bool has_room =
        node->definition()->default_fill_level && map.node_fill_level(pos) < map.node_fill_level_max(pos);
    if (!has_room) return false;
  }
  return !node->traits().is_solid || node->traits().is_replaceable;
}

// One solid horizontal neighbor is enough to hold such a node. An unregistered neighbor does not
// count as solid.
bool hangs_on_nothing(const Map& map, NodePos pos) {
  if (map.read_node(pos).rating("attached_node2") == 0) return false;
  return std::ranges::none_of(horizontal_offsets, [&](NodePos offset) {
    const Node wall = map.read_node(pos + offset);
    return wall.definition() && wall.traits().is_solid;
  });
}

Vec3 scattered_around(SeededRandom& random, NodePos pos) {
  constexpr double spread = 0.5;
  const double x = random.fraction();
  const double y = random.fraction();
  const double z = random.fraction();
  // Shifts each axis by at most a quarter of a node: a fraction of 0.9 gives (0.9 - 0.5) * 0.5 =
  // 0.2.
  return pos.center() + (Vec3{x, y, z} - 0.5) * spread;
}

}  // namespace

// Does not ask what lies below, unlike `settle_single_node`, so the node falls even from solid
// ground.
bool start_node_fall(Game& game, NodePos pos) {
  const Node node = game.map.read_node(pos);
  return !node.is_air() && !node.is_ignore() && convert_to_falling_node(game, pos, node);
}

bool check_attached_node(const Game& game, NodePos pos, Node node) {
  // A wall-mounted node is held by the node it is mounted towards, any other by the one below.
  const NodePos support = is_wall_mounted(node) ? pos + mounted_towards(node) : pos.below();
  return game.map.read_node(support).traits().is_solid;
}

void drop_attached_node(Game& game, NodePos pos) {
  const Node node = game.map.read_node(pos);
  // The drops are worked out while the node still stands in the map. It is cleared before they are
  // spawned, so the items appear in an emptied cell.
  std::vector<ItemPile> drops = node_drop_list(game, node, "");
  preserve_metadata_in_drops(game, pos, node, drops);
  play_fall_sound(game, pos, node);
  game.map.clear_node(pos);
  for (const ItemPile& drop : drops) game.objects.drop_item_at(scattered_around(game.random, pos), drop);
}

// Makes at most one change and tells whether it did. True must mean that a node has left the map,
// since `settle_nodes_around` then searches the same place again and would otherwise never end.
bool settle_single_node(Game& game, NodePos pos) {
  const Node node = game.map.read_node(pos);
  if (node.rating("falling_node") != 0 && gives_way_to(game.map, pos.below(), node)) {
    return convert_to_falling_node(game, pos, node);
  }
  if (node.rating("attached_node") != 0 && !check_attached_node(game, pos, node)) {
    drop_attached_node(game, pos);
    return true;
  }
  // The cell itself may be empty by now, so the neighbors that could have hung on it are checked
  // from here. Further ones are found when the place is searched again.
  for (const NodePos offset : horizontal_offsets) {
    if (!hangs_on_nothing(game.map, pos + offset)) continue;
    drop_attached_node(game, pos + offset);
    return true;
  }
  return false;
}

void settle_nodes_around(Game& game, NodePos pos) {
  // Depth first, on a stack of its own: a collapsing desert would overflow the call stack.
  struct Visit {
    NodePos center;
    // Index of the offset to examine next. It stays within the array, because a visit is removed
    // as soon as its last offset is taken.
    std::size_t next_offset = 0;
  };

  std::vector<Visit> visits{{pos}};
  while (!visits.empty()) {
    Visit& visit = visits.back();
    // A copy, since `visit` refers into the vector and must not be used after the removal or the
    // insertion below.
    const NodePos examined = visit.center + settle_offsets[visit.next_offset++];
    // Removing a finished visit before adding the next keeps the stack from growing when the last
    // offset is the one that gives way.
    if (visit.next_offset == settle_offsets.size()) visits.pop_back();
    if (settle_single_node(game, examined)) visits.push_back({examined});
  }
}

void define_falling_nodes(Game& game) {
  define_falling_node_entity(game);

  // The handlers keep a reference to the game, so it has to outlive them.
  game.handlers.add_node_place_handler([&game](const NodePlacement& placement, ItemPile&) {
    settle_nodes_around(game, placement.pos);
    return false;
  });
  game.handlers.add_node_dig_handler([&game](NodePos pos, Node, PlayerHandle) { settle_nodes_around(game, pos); });
  game.handlers.add_node_punch_handler(
      [&game](NodePos pos, Node, PlayerHandle, const AimTarget&) { settle_nodes_around(game, pos); });
}

}  // namespace terravox
