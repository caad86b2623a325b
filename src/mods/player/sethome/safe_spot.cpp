/*
 * Judges whether a place suits a public home and where its visitor is put down. The two are
 * separate checks: the first is made when the home is set, the second at each visit, as the
 * surroundings may have changed in between.
 */
#include "mods/player/sethome/safe_spot.hpp"

#include "platform/map/blocks/bulk_map_buffer.hpp"
#include "platform/map/map.hpp"

namespace terravox {
namespace {

// Tried in this order: the home itself, then each side, at foot level before one higher.
constexpr Vec3 arrival_offsets[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0},  {-1, 0, 0}, {-1, 1, 0},
                                    {0, 0, 1}, {0, 1, 1}, {0, 0, -1}, {0, 1, -1}};

// A node without a definition counts as unsuitable, whatever it is.
bool is_dry(Node node) {
  return node.definition() && !node.is_liquid();
}

bool is_firm(Node node) {
  return is_dry(node) && node.traits().is_solid;
}

bool is_free(Node node) {
  return is_dry(node) && !node.traits().is_solid;
}

/// The home itself when nothing that is loaded is free.
Vec3 first_free_spot(const Map& map, Vec3 home) {
  for (const Vec3 offset : arrival_offsets) {
    const std::optional<Node> node = map.read_node_if_loaded(nearest_node(home + offset));
    if (node && is_free(*node)) return home + offset;
  }
  return home;
}

Node load_and_read_node(Game& game, NodePos pos) {
  // Opened only for its effect of loading that one node's area; the buffer itself is dropped.
  if (!game.map.read_node_if_loaded(pos)) open_bulk_map_buffer(game.platform, {pos, pos});
  return game.map.read_node(pos);
}

}  // namespace

bool suits_public_home(const Map& map, NodePos feet) {
  return is_dry(map.read_node(feet)) && is_dry(map.read_node(feet.above())) && is_firm(map.read_node(feet.below()));
}

std::optional<Vec3> find_arrival_spot(Game& game, Vec3 home) {
  // Where nothing around is loaded, this gives the home itself, which the next check then loads.
  const Vec3 spot = first_free_spot(game.map, home);
  const NodePos feet = nearest_node(spot);
  if (!is_free(load_and_read_node(game, feet)) || !is_firm(load_and_read_node(game, feet.below()))) return std::nullopt;
  return spot;
}

}  // namespace terravox
