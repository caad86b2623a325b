/*
 * Registers an off and an on panel that swap with each other as the light at the node crosses a
 * threshold. Construction arms a node timer, each tick runs check_light, and a swap is followed by
 * a call that tells the circuit which way the receptor went. Both twins start from one shared
 * definition, whose timer handler holds the circuit by reference, so the circuit must outlive the
 * registered nodes.
 */
#include "mods/mechanisms/voltics_solarpanel/voltics_solarpanel.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/voltic/circuit_settings.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

constexpr double default_interval = 1;
constexpr int daylight_level = 10;
constexpr double panel_face = 1.0 / 7;

// Each box is a slab 0.5 - 1/7, or about 0.36, of a node thick against the face it is mounted on.
const NodeBoxes panel_shape{
    .box_kind = BoxKind::wall_set,
    .wall_top_box = {-0.5, panel_face, -0.5, 0.5, 0.5, 0.5},
    .wall_bottom_box = {-0.5, -0.5, -0.5, 0.5, -panel_face, 0.5},
    .wall_side_box = {-0.5, -0.5, -0.5, -panel_face, 0.5, 0.5},
};

/// Follows the light at each tick, so a change of light shows at the next one.
bool check_light(Game& game, Voltic& circuit, NodePos pos) {
  const std::optional<int> light = game.map.node_light_level(pos);
  // With no light level to judge by, the panel keeps its state and its timer goes on.
  if (!light) return true;

  const Node node = game.map.read_node(pos);
  const bool is_bright = *light >= daylight_level;
  // Only a disagreement goes further: at level 10 an off panel turns on, at 9 an on panel turns
  // off. A panel that already agrees causes no work in the circuit.
  if (is_bright == is_receptor_on(node)) return true;

  // The rules below come from the copy of the node read before this swap.
  if (flipstate(game, pos, node) == PowerState::on) {
    circuit.propagation.receptor_on(pos, wallmounted_rules(node));
  } else {
    circuit.propagation.receptor_off(pos, wallmounted_rules(node));
  }
  return true;
}

NodeTypeDef shared_panel(Voltic& circuit) {
  return {
      .item = {.icon_texture = "voltics_solarpanel.png", .held_texture = "voltics_solarpanel.png"},
      .render_style = RenderStyle::box_shape,
      .face_textures = {"voltics_solarpanel.png"},
      .shape_boxes = panel_shape,
      .light_param_mode = LightParamMode::stores_light,
      .param2_mode = Param2Mode::wall_facing,
      .is_ground_material = false,
      .node_sound_set = node_sound_glass_defaults(),
      .handle_construct = start_panel_timer,
      .handle_node_timer = [&circuit](Game& game, NodePos pos, double) { return check_light(game, circuit, pos); },
  };
}

void panel_off(NodeTypeDef& panel) {
  panel.item.item_title = "Solar Panel";
  panel.item.group_ratings = {{"dig_immediate", 3}, {"attached_node", 1}};
  panel.item.extensions.set(CircuitSpec{.receptor = facing_receptor(PowerState::off, wallmounted_rules)});
}

void panel_on(NodeTypeDef& panel) {
  panel.item.group_ratings = {{"dig_immediate", 3}, {"attached_node", 1}, {"not_in_creative_inventory", 1}};
  panel.item.extensions.set(CircuitSpec{.receptor = facing_receptor(PowerState::on, wallmounted_rules)});
}

}  // namespace

void start_panel_timer(Game& game, NodePos pos) {
  // The setting is read whenever a timer is armed, with 1 as the fallback.
  game.map.node_timer_at(pos).timer_arm(setting(game.settings, "spanel_interval", default_interval));
}

void define_solar_panel(Game& game, Voltic& circuit) {
  // The shared definition is completed by panel_off for one twin and panel_on for the other; the
  // recipe names the off twin.
  circuit.services.register_node("voltics_solarpanel:solar_panel", shared_panel(circuit), panel_off, panel_on);
  constexpr char wire[] = "voltics:wire_00000000_off";
  game.crafts.define_recipe(ShapedRecipe{"voltics_solarpanel:solar_panel_off",
                                         {{"default:glass", "default:glass", "default:glass"},
                                          {wire, wire, wire},
                                          {"group:wood", "group:wood", "group:wood"}}});
}

}  // namespace terravox
