/*
 * Makes pressure plates that look for objects on a timer instead of waiting for an event. Each
 * plate is a pair of nodes, released and pressed, and the timer armed on construction leads to
 * check_plate, which swaps one for the other and tells the circuit. The pair shares one
 * definition, to which set_state adds height and power state. The node name is the only record of
 * the state, so the suffixes _off and _on must be the same throughout.
 */
#include "mods/mechanisms/voltics_pressureplates/voltics_pressureplates.hpp"

#include <algorithm>

#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/voltic/circuit_settings.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/objects/objects.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr double default_interval = 0.1;
/// How near an object keeps a plate down.
constexpr double reach = 0.8;
constexpr double plate_half_width = 7.0 / 16;
constexpr double raised_height = 1.0 / 16;
constexpr double pressed_height = 0.5 / 16;

// The plate lies on the floor of its cell at -0.5. Released, its top is at -0.4375, and pressed at
// -0.46875.
NodeBoxes plate_shape(double height) {
  return NodeBoxes::fixed(
      {{-plate_half_width, -0.5, -plate_half_width, plate_half_width, -0.5 + height, plate_half_width}});
}

/// Standing on the plate puts the feet in the lower half of its cell, or a little below it.
bool stands_on(const ObjectHandle& object, NodePos pos) {
  // For a plate at y = 10 the feet must be above 9 and below 10. Feet on the released plate, at
  // 9.5625, count; feet at 10.2 do not.
  const double feet = object.obj_position().y;
  return feet > pos.y - 1 && feet < pos.y;
}

/// An object presses an unpressed plate only by standing on it, but anything close keeps it pressed.
bool check_plate(Game& game, Voltic& circuit, const std::string& base_name, NodePos pos) {
  const Node node = game.map.read_node(pos);
  const std::vector<ObjectHandle> near = game.objects.nearby_objects(pos.center(), reach);
  const std::string pressed = base_name + "_on";
  const std::string released = base_name + "_off";

  // The two conditions differ on purpose of steadiness: an object 0.3 above the centre is within
  // reach and holds a pressed plate down, yet would not press a released one.
  if (near.empty() && node.is(pressed)) {
    // The map is written before the circuit is told, so that the new state already stands when the
    // change spreads.
    game.map.write_node(pos, released);
    circuit.propagation.receptor_off(pos, pplate_rules());
  } else if (node.is(released) &&
             std::ranges::any_of(near, [&](const ObjectHandle& object) { return stands_on(object, pos); })) {
    game.map.write_node(pos, pressed);
    circuit.propagation.receptor_on(pos, pplate_rules());
  }
  return true;
}

void start_checking(Game& game, NodePos pos) {
  game.map.node_timer_at(pos).timer_arm(setting(game.settings, "pplate_interval", default_interval));
}

// The timer handler copies the base name, because the plate's description may be gone by the time
// it runs. The circuit is held by reference and must outlive the node types.
NodeTypeDef shared_plate(Voltic& circuit, const PressurePlateDef& plate) {
  return {
      .item = {.item_title = plate.title, .group_ratings = plate.groups},
      .render_style = RenderStyle::box_shape,
      .face_textures = plate.tiles,
      .light_param_mode = LightParamMode::stores_light,
      .is_ground_material = false,
      .node_sound_set = plate.sounds,
      .handle_construct = start_checking,
      .handle_node_timer = [&circuit, base_name = plate.base_name](
                               Game& game, NodePos pos, double) { return check_plate(game, circuit, base_name, pos); },
  };
}

// The receptor gets the same rules that check_plate passes when it switches, so both must change
// together.
void set_state(NodeTypeDef& node, PowerState state, double height) {
  node.shape_boxes = plate_shape(height);
  node.select_boxes = node.shape_boxes;
  node.item.extensions.set(CircuitSpec{.receptor = Receptor{.state = state, .rules = pplate_rules()}});
}

}  // namespace

void register_pressure_plate(Game& game, Voltic& circuit, const PressurePlateDef& plate) {
  const TwinChange released = [](NodeTypeDef& node) { set_state(node, PowerState::off, raised_height); };
  // Only the released plate is meant to be held as an item: the pressed one is kept out of the
  // creative inventory, and the recipe yields the released one.
  const TwinChange pressed = [](NodeTypeDef& node) {
    set_state(node, PowerState::on, pressed_height);
    node.item.group_ratings.set("not_in_creative_inventory", 1);
  };
  circuit.services.register_node(plate.base_name, shared_plate(circuit, plate), released, pressed);
  game.crafts.define_recipe(ShapedRecipe{plate.base_name + "_off", plate.recipe});
}

void define_pressure_plates(Game& game, Voltic& circuit) {
  const PressurePlateDef plates[] = {
      {.base_name = "voltics_pressureplates:pressure_plate_wood",
       .title = "Wooden Pressure Plate",
       .tiles = {"default_wood.png"},
       .recipe = {{"default:wood", "default:wood"}},
       .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 3}, {"attached_node", 1}},
       .sounds = node_sound_wood_defaults()},
      {.base_name = "voltics_pressureplates:pressure_plate_stone",
       .title = "Stone Pressure Plate",
       .tiles = {"default_stone.png"},
       .recipe = {{"default:cobble", "default:cobble"}},
       .groups = {{"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"attached_node", 1}},
       .sounds = node_sound_stone_defaults()},
  };
  // The descriptions are local to this function, so registration must not keep references to them.
  for (const PressurePlateDef& plate : plates) register_pressure_plate(game, circuit, plate);
}

}  // namespace terravox
