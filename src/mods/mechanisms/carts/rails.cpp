/*
 * Registers the rails that carts run on and handles what passes between rails, carts and the
 * circuit. Each kind is built by register_rail, which fills in the shared shape and lets the
 * caller add groups, tiles and circuit behaviour. Acceleration travels as text in a rail's node
 * metadata under cart_acceleration_key, written by the circuit when power changes or by
 * boost_rail. A detector rail has an off and an on form: signal_detector_rail swaps in the on form
 * and schedules turnoff_detector_rail, which swaps it back.
 */
#include <array>

#include <fmt/format.h>

#include "builtin/common/scheduler.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/carts/cart.hpp"
#include "mods/mechanisms/carts/carts.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/protocols/circuit_rules.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/definitions/rail_connection.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

// The selection box starts at the node's floor, -0.5, and so ends at -0.5 + 0.0625 = -0.4375.
constexpr double rail_thickness = 1.0 / 16;
constexpr double detector_pulse_seconds = 0.5;
/// How near a rail a cart must be for a boost to start it.
constexpr double boost_reach = 0.5;

/// What the circuit makes of a rail that it powers: the acceleration it writes when power comes and goes.
struct PoweredRailRow {
  // The node name, under which the rail is registered.
  std::string_view name;
  std::string_view title;
  /// Ends the name of each of the four tiles.
  std::string_view tile_suffix;
  /// Unset for a rail that takes no power.
  std::optional<std::string_view> powered_acceleration;
};

constexpr PoweredRailRow rail_rows[] = {
    {"carts:rail", "Rail", "", std::nullopt},
    {"carts:powerrail", "Powered Rail", "_pwr", "0.5"},
    {"carts:brakerail", "Brake Rail", "_brk", "-0.3"},
};

constexpr char detector_rail[] = "carts:detectorrail";
constexpr char detector_rail_on[] = "carts:detectorrail_on";

/// Straight, curved, T-junction and crossing pieces, in that order.
std::vector<Tile> rail_tiles(std::string_view suffix) {
  constexpr std::array<std::string_view, 4> pieces{"straight", "curved", "t_junction", "crossing"};
  std::vector<Tile> tiles;
  tiles.reserve(pieces.size());
  for (const std::string_view piece : pieces) tiles.emplace_back(fmt::format("carts_rail_{}{}.png", piece, suffix));
  return tiles;
}

// The on action keeps its own copy of the text because it runs long after this call has returned.
// Loss of power writes "0" instead of removing the entry, so the last change of power decides the
// value: a powered rail goes from "0.5" to "0" and back.
Effector writing_acceleration(std::string_view powered) {
  return {
      .action_on =
          [value = std::string(powered)](Game& game, NodePos pos, Node, const CircuitRule&) {
            game.map.node_metadata_at(pos).meta_put_text(cart_acceleration_key, value);
          },
      .action_off =
          [](Game& game, NodePos pos, Node, const CircuitRule&) {
            game.map.node_metadata_at(pos).meta_put_text(cart_acceleration_key, "0");
          },
  };
}

}  // namespace

// All rails get the same rating in rail_type_group, so a cart that keeps to one rail type passes
// between plain, powered, brake and detector rails. The additional ratings are set last, after the
// shared ones.
GroupRatings Carts::get_rail_groups(const GroupRatings& additional) {
  GroupRatings groups{
      {"dig_immediate", 2}, {"falling_node", 1}, {"rail", 1}, {rail_type_group, rail_connect_group_id("rail")}};
  for (const auto& [name, rating] : additional) groups.set(name, rating);
  return groups;
}

void Carts::register_rail(std::string_view name, const std::function<void(NodeTypeDef&)>& change) {
  NodeTypeDef rail{
      .render_style = RenderStyle::rail_shape,
      .select_boxes = NodeBoxes::fixed({{-0.5, -0.5, -0.5, 0.5, -0.5 + rail_thickness, 0.5}}),
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .is_solid = false,
      .is_ground_material = false,
      .node_sound_set = node_sound_metal_defaults(),
  };
  // The caller's change must come before the icon is chosen, since it is what supplies the tiles.
  change(rail);
  // A rail without an icon of its own shows its first tile, which rail_tiles makes the straight
  // piece. For the brake rail that is carts_rail_straight_brk.png.
  if (rail.item.icon_texture.empty() && !rail.face_textures.empty()) {
    rail.item.icon_texture = rail.face_textures.front().tile_texture;
    rail.item.held_texture = rail.item.icon_texture;
  }
  game.items.define_node(name, std::move(rail));
}

void Carts::define_rails() {
  for (const PoweredRailRow& row : rail_rows) {
    register_rail(row.name, [&](NodeTypeDef& rail) {
      rail.item.item_title = S(row.title);
      rail.item.group_ratings = get_rail_groups();
      rail.face_textures = rail_tiles(row.tile_suffix);
      // The plain rail has no value here and so gets no circuit behaviour at all.
      if (row.powered_acceleration) {
        rail.item.extensions.set(CircuitSpec{.effector = writing_acceleration(*row.powered_acceleration)});
      }
    });
  }
  define_detector_rails();
}

void Carts::define_detector_rails() {
  register_rail(detector_rail, [this](NodeTypeDef& rail) {
    rail.item.item_title = S("Detector Rail");
    rail.item.group_ratings = get_rail_groups({{"detector_rail", 1}});
    rail.face_textures = rail_tiles("_dtc");
    rail.item.extensions.set(CircuitSpec{.receptor = Receptor{.state = PowerState::off, .rules = flat_rules()}});
  });
  // The on form exists only while a pulse lasts, so it has no title, stays out of the creative
  // inventory and yields the off form when dug.
  register_rail(detector_rail_on, [](NodeTypeDef& rail) {
    rail.item.group_ratings = get_rail_groups({{"detector_rail", 1}, {"not_in_creative_inventory", 1}});
    rail.face_textures = rail_tiles("_dtc_on");
    rail.item.extensions.set(CircuitSpec{.receptor = Receptor{.state = PowerState::on, .rules = flat_rules()}});
    rail.dig_yield = std::string(detector_rail);
  });
}

// The acceleration is stored before the carts are punched, so a cart that the punch sets off finds
// the new value on its rail. The punch has no puncher and serves only as a start.
void Carts::boost_rail(NodePos pos, double amount) {
  game.map.node_metadata_at(pos).meta_put_text(cart_acceleration_key, number_to_exact_text(amount));
  for (const ObjectHandle& object : game.objects.nearby_objects(pos.center(), boost_reach)) {
    if (Cart* cart = object.entity_as<Cart>()) cart->handle_entity_punch({}, 0);
  }
}

/// Every pass schedules its own switch-off, so a second pass within the pulse does not lengthen it.
void Carts::signal_detector_rail(NodePos pos) {
  const Node node = game.map.read_node(pos);
  // Both detector forms carry this rating, so a rail that is already on gets through and is
  // signalled again.
  if (node.rating("detector_rail") != 1) return;
  if (node.is(detector_rail)) game.map.exchange_node(pos, detector_rail_on, node.param2);
  circuit.propagation.receptor_on(pos, flat_rules());
  // The callback holds this object by pointer, so it must still exist when the pulse ends. With
  // passes at 0 and 0.3 seconds, the first callback turns the rail off at 0.5; the second, at 0.8,
  // finds the off form and only repeats the signal to the circuit.
  game.scheduler.run_after(detector_pulse_seconds, [this, pos] { turnoff_detector_rail(pos); });
}

void Carts::turnoff_detector_rail(NodePos pos) {
  // The node is read afresh because the rail may have been dug or replaced during the pulse;
  // whatever stands there now is left alone unless it is a detector rail.
  const Node node = game.map.read_node(pos);
  if (node.rating("detector_rail") != 1) return;
  if (node.is(detector_rail_on)) game.map.exchange_node(pos, detector_rail, node.param2);
  circuit.propagation.receptor_off(pos, flat_rules());
}

}  // namespace terravox
