#include "builtin/game/entities/flow_direction.hpp"

#include "platform/map/map.hpp"

namespace terravox {
namespace {

constexpr double neighbor_distance = 1.01;
/// Second bytes that differ by more than this are not two levels of one slope, but a source or a fall beside a level.
constexpr int max_slope = 6;

bool flows_towards(Node here, Node neighbor) {
  const int drop = here.param2 - neighbor.param2;
  return drop < -max_slope || (drop >= 0 && drop < max_slope);
}

}  // namespace

Vec3 flow_direction(const Map& map, Vec3 position) {
  const Node here = map.read_node(nearest_node(position));
  Vec3 pull;
  for (const NodePos offset : horizontal_offsets) {
    const Node neighbor = map.read_node(nearest_node(position + offset.center() * neighbor_distance));
    if (!neighbor.is_liquid()) continue;
    pull += (flows_towards(here, neighbor) ? offset : -offset).center();
  }
  return vector::normalize(pull);
}

}  // namespace terravox
