/*
 * Defines each button as a pair of nodes, one released and one pressed, and moves a placed button
 * between the two. A right click on the released node runs press, which swaps the node, powers the
 * circuit and arms the node timer; when that runs out, release undoes it. The node in the cell is
 * the record of whether the button is pressed, and param2 carries its facing through both swaps.
 * Both steps build the node's name from the base name and "_on" or "_off", so these endings must
 * agree with the names that register_node gives the pair.
 */
#include "mods/mechanisms/bluestone_button/bluestone_button.hpp"

#include <fmt/format.h>

#include "builtin/game/interaction/placing.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/protocols/rotation.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"

namespace terravox {
namespace {

constexpr double press_seconds = 1;
constexpr double button_half_width = 1.0 / 4;
constexpr double button_half_height = 1.0 / 8;
constexpr double released_depth = 2.0 / 16;
constexpr double pressed_depth = 1.0 / 16;

struct ButtonKind {
  std::string_view name;
  std::string_view title;
  std::string_view texture;
  std::string_view recipe_input;
};

constexpr ButtonKind button_kinds[] = {
    {"stone", "Stone Button", "default_stone.png", "default:cobble"},
    {"wood", "Wood Button", "default_wood.png", "group:wood"},
};

constexpr std::pair<std::string_view, std::string_view> older_names[] = {
    {"voltics_button:button_stone_off", "bluestone_button:button_stone_off"},
    {"voltics_button:button_stone_on", "bluestone_button:button_stone_on"},
    {"voltics_button:button_wood_off", "bluestone_button:button_wood_off"},
    {"voltics_button:button_wood_on", "bluestone_button:button_wood_on"},
};

/// A plate on the +z face of the cell, which the facing turns against the node that holds it.
NodeBoxes button_shape(double depth) {
  // A depth of 2/16 spans z 0.375 to 0.5 and one of 1/16 spans 0.4375 to 0.5, so a press sinks the
  // plate by half while its back stays on the wall.
  return NodeBoxes::fixed(
      {{-button_half_width, -button_half_height, 0.5 - depth, button_half_width, button_half_height, 0.5}});
}

void play_at(Game& game, NodePos pos, std::string sound) {
  game.effects.play_sound({std::move(sound)}, {.at_position = pos.center()});
}

/// Only against the side of a solid node; a click on a node that answers clicks goes to that node unless the placer
/// sneaks.
PileResult place_on_wall(Game& game, ItemPile& pile, PlayerHandle placer, const AimTarget& aim) {
  if (!aim.is_node()) return pile;
  if (auto answer = let_pointed_node_answer(game, pile, placer, aim)) return answer;

  const Node pointed = game.map.read_node(aim.aim_node_pos);
  if (!pointed.definition() || !pointed.traits().is_solid) return pile;
  // The heights differ when the top or the underside of a node is clicked: on top of a node at y 5
  // the button would go to y 6, so nothing is placed.
  if (aim.aim_node_pos.y != aim.aim_place_pos.y) return pile;

  game.operations.place_item_default(pile, placer, aim, std::nullopt);
  return pile;
}

// The node is swapped before the signal goes out, so that a circuit that reads this cell finds the
// pressed node. The rules come from the node as it was before the swap, which works because its
// param2 is carried over.
PileResult press(Game& game, Voltic& circuit, const std::string& base_name, NodePos pos, Node node) {
  game.map.exchange_node(pos, base_name + "_on", node.param2);
  circuit.propagation.receptor_on(pos, buttonlike_rules_of(node));
  play_at(game, pos, "voltics_button_push");
  game.map.node_timer_at(pos).timer_arm(press_seconds);
  return std::nullopt;
}

/// The timer runs once: it answers false.
bool release(Game& game, Voltic& circuit, const std::string& base_name, NodePos pos) {
  // The timer hands over no node, so the facing is read here, before the swap that needs it.
  const Node node = game.map.read_node(pos);
  game.map.exchange_node(pos, base_name + "_off", node.param2);
  play_at(game, pos, "voltics_button_pop");
  circuit.propagation.receptor_off(pos, buttonlike_rules_of(node));
  return false;
}

NodeTypeDef shared_button(const ButtonKind& kind) {
  return {
      .render_style = RenderStyle::box_shape,
      .face_textures = {std::string(kind.texture)},
      .light_param_mode = LightParamMode::stores_light,
      .passes_sunlight = true,
      .param2_mode = Param2Mode::turn_facing,
      .is_solid = false,
      .is_ground_material = false,
      .node_sound_set = node_sound_stone_defaults(),
  };
}

void define_button(Game& game, Voltic& circuit, const ButtonKind& kind) {
  const std::string base_name = fmt::format("bluestone_button:button_{}", kind.name);
  const TwinChange released = [&](NodeTypeDef& button) {
    button.shape_boxes = button_shape(released_depth);
    button.item.item_title = std::string(kind.title);
    button.item.group_ratings = {{"dig_immediate", 2}, {"attached_node2", 1}};
    button.item.placement_prediction = "";
    button.item.handle_place = place_on_wall;
    button.item.extensions.set(CircuitSpec{.receptor = facing_receptor(PowerState::off, buttonlike_rules_of)});
    // The handler outlives this function, so it keeps its own copy of base_name; circuit is held
    // by reference and must live as long as the definition.
    button.handle_node_right_click = [&circuit, base_name](Game& game, NodePos pos, Node node, PlayerHandle, ItemPile&,
                                                           const AimTarget&) {
      return press(game, circuit, base_name, pos, node);
    };
  };
  const TwinChange pressed = [&](NodeTypeDef& button) {
    button.shape_boxes = button_shape(pressed_depth);
    button.item.group_ratings = {{"dig_immediate", 2}, {"attached_node2", 1}, {"not_in_creative_inventory", 1}};
    button.item.extensions.set(CircuitSpec{.receptor = facing_receptor(PowerState::on, buttonlike_rules_of)});
    // Release works out its rules from the facing that it finds. Refusing to turn a pressed button
    // keeps that facing as it was at the press, so the power goes off where it came on.
    button.item.extensions.set(Rotation{.on_rotate = RotateRefused{}});
    button.handle_node_timer = [&circuit, base_name](Game& game, NodePos pos, double) {
      return release(game, circuit, base_name, pos);
    };
  };
  circuit.services.register_node(base_name, shared_button(kind), released, pressed);
  game.crafts.define_recipe(ShapedRecipe{base_name + "_off 2", {{std::string(kind.recipe_input)}}});
}

}  // namespace

void define_buttons(Game& game, Voltic& circuit) {
  for (const ButtonKind& kind : button_kinds) define_button(game, circuit, kind);
  for (const auto& [old_name, name] : older_names) game.items.define_alias(old_name, name);
}

}  // namespace terravox
