/*
 * Registers a lever as an off and an on node that a right click swaps, telling the circuit and
 * playing a sound. The shared definition carries the click handler, while the two twin functions
 * add the look, the groups and the receptor state. The receptor specs and the propagation calls
 * use the same rule function, so a flip is announced along the rules that the lever declares.
 */
#include "mods/mechanisms/voltics_walllever/voltics_walllever.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/protocols/rotation.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

constexpr std::string_view base_name = "voltics_walllever:wall_lever";

// Boxes are measured from the node's centre. The base takes the rear quarter of the node, z from
// 4/16 to 8/16, and the handle sticks out of it above or below, not towards the player.
constexpr Box lever_base{-2.0 / 16, -3.0 / 16, 4.0 / 16, 2.0 / 16, 3.0 / 16, 8.0 / 16};
constexpr Box handle_down{-1.0 / 16, -8.0 / 16, 5.0 / 16, 1.0 / 16, 0.0 / 16, 7.0 / 16};
// Mirrors handle_down about y = 0: 0 to 8/16 here against -8/16 to 0 there.
constexpr Box handle_up{-1.0 / 16, 0.0 / 16, 5.0 / 16, 1.0 / 16, 8.0 / 16, 7.0 / 16};

constexpr char stone[] = "default_stone.png";
constexpr char lever_top[] = "default_stone.png^vennik_wall_lever_top.png";
constexpr char lever_side[] = "default_stone.png^vennik_wall_lever_sides.png";
constexpr char lever_back[] = "default_stone.png^vennik_wall_lever_back.png";
constexpr char lever_front[] = "default_stone.png^vennik_wall_lever_on.png";
/// The handle hangs down on the off lever, so its top and front pictures are mirrored.
constexpr char top_upside_down[] = "default_stone.png^vennik_wall_lever_top.png^[transformFY";
constexpr char front_upside_down[] = "default_stone.png^vennik_wall_lever_on.png^[transformFY";

// An empty result from flipstate matches neither state, so the circuit hears nothing, but the
// sound still plays.
PileResult flip(Game& game, Voltic& circuit, NodePos pos, Node node) {
  const std::optional<PowerState> state = flipstate(game, pos, node);
  if (state == PowerState::on) circuit.propagation.receptor_on(pos, buttonlike_rules_of(node));
  if (state == PowerState::off) circuit.propagation.receptor_off(pos, buttonlike_rules_of(node));
  game.effects.play_sound({"voltics_lever"}, {.at_position = pos.center()});
  return std::nullopt;
}

NodeTypeDef shared_lever(Voltic& circuit) {
  return {
      .item = {.item_title = "Lever"},
      .render_style = RenderStyle::box_shape,
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::turn_facing,
      .is_solid = false,
      .is_ground_material = false,
      .node_sound_set = node_sound_wood_defaults(),
      .handle_node_right_click = [&circuit](Game& game, NodePos pos, Node node, PlayerHandle, ItemPile&,
                                            const AimTarget&) { return flip(game, circuit, pos, node); },
  };
}

void lever_down(NodeTypeDef& lever) {
  lever.shape_boxes = NodeBoxes::fixed({lever_base, handle_down});
  // Faces run top, bottom, right, left, back, front. The handle picture is therefore on the bottom
  // here and on the top in lever_up, with plain stone opposite.
  lever.face_textures = {stone, top_upside_down, lever_side, lever_side, lever_back, front_upside_down};
  lever.item.group_ratings = {{"dig_immediate", 2}};
  lever.item.extensions.set(CircuitSpec{.receptor = facing_receptor(PowerState::off, buttonlike_rules_of)});
}

void lever_up(NodeTypeDef& lever) {
  lever.shape_boxes = NodeBoxes::fixed({lever_base, handle_up});
  lever.face_textures = {lever_top, stone, lever_side, lever_side, lever_back, lever_front};
  lever.item.group_ratings = {{"dig_immediate", 2}, {"not_in_creative_inventory", 1}};
  lever.item.extensions.set(CircuitSpec{.receptor = facing_receptor(PowerState::on, buttonlike_rules_of)});
  // The flip takes its rules from the node as clicked. If a lever could turn while on, the later
  // receptor_off could go to other nodes than those that receptor_on powered.
  lever.item.extensions.set(Rotation{.on_rotate = RotateRefused{}});
}

}  // namespace

void define_wall_lever(Game& game, Voltic& circuit) {
  circuit.services.register_node(base_name, shared_lever(circuit), lever_down, lever_up);
  // One cobble above one stick gives two off levers; the number after the name is the count.
  game.crafts.define_recipe(ShapedRecipe{fmt::format("{}_off 2", base_name), {{"default:cobble"}, {"default:stick"}}});
}

}  // namespace terravox
