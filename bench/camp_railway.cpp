#include "bench/camp_railway.hpp"

#include "bench/camp_layout.hpp"
#include "bench/circuit_scenes.hpp"
#include "mods/mechanisms/carts/cart.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"

namespace terravox {
namespace {

/// The loop lies on the camp's +x side, beyond its creatures: two straights along z joined at both ends.
constexpr NodePos loop_low{14, 0, -7};
constexpr NodePos loop_high{19, 0, 6};
constexpr int powered_rails = 6;
/// Every rail of the loop lies within this of its middle.
constexpr double loop_radius = 10;
static_assert(loop_low.x - 1 > camp_radius && loop_high.x + 1 <= camp_reach);

/// A cart too slow for this is standing.
constexpr double least_speed = 0.1;

bool is_on_loop(NodePos offset) {
  const bool on_side = offset.x == loop_low.x || offset.x == loop_high.x;
  const bool on_end = offset.z == loop_low.z || offset.z == loop_high.z;
  return on_side || on_end;
}

}  // namespace

CampRailway::CampRailway(Game& game, Voltic& circuit, NodePos center)
    : game_(game),
      start_(center + NodePos{loop_low.x, 0, loop_low.z + 1}),
      middle_(center + NodePos{(loop_low.x + loop_high.x) / 2, 0, (loop_low.z + loop_high.z) / 2}) {
  level_ground(game, center + loop_low - NodePos{1, 0, 1}, center + loop_high + NodePos{1, 2, 1}, "default:stone");
  for (int x = loop_low.x; x <= loop_high.x; ++x) {
    for (int z = loop_low.z; z <= loop_high.z; ++z) {
      const NodePos offset{x, 0, z};
      const bool is_powered = x == loop_low.x && z > loop_low.z && z <= loop_low.z + powered_rails;
      if (is_on_loop(offset))
        place_circuit_node(game, circuit, center + offset, is_powered ? "carts:powerrail" : "carts:rail");
      if (is_powered) {
        place_circuit_node(game, circuit, center + offset + NodePos{-1, 0, 0}, "bluestone_materials:bluestoneblock");
      }
    }
  }
}

void CampRailway::start_cart() {
  cart_ = game_.objects.spawn_entity(start_.center(), cart_name);
  if (Cart* cart = cart_.entity_as<Cart>()) cart->handle_entity_punch({}, 0);
}

void CampRailway::tend() {
  // A cart whose block was stored for a while comes back as another object.
  if (!cart_.entity_as<Cart>()) cart_ = find_cart();
  if (!cart_.entity_as<Cart>()) {
    start_cart();
  } else if (!is_cart_moving()) {
    cart_.entity_as<Cart>()->handle_entity_punch({}, 0);
  }
}

ObjectHandle CampRailway::find_cart() const {
  for (const ObjectHandle object : game_.objects.nearby_objects(middle_.center(), loop_radius)) {
    if (object.entity_as<Cart>()) return object;
  }
  return {};
}

bool CampRailway::is_cart_moving() const {
  return cart_.entity_as<Cart>() && vector::length(cart_.obj_velocity()) > least_speed;
}

}  // namespace terravox
