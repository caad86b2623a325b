/*
 * Builds the node types of each piston kind and ties their events to Pistons. A type starts as a
 * plain definition, then gets its look, its circuit rules and its answer to a turning tool, and
 * define_piston_nodes registers the result under the names in piston_specs. The handlers hold no
 * state of their own: they pass position and node on to the one Pistons object, which they refer
 * to and which must therefore outlive them.
 */
#include "mods/mechanisms/voltics_pistons/piston_nodes.hpp"

#include <string>
#include <utility>
#include <vector>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/mechanisms/voltics_pistons/voltics_pistons.hpp"
#include "mods/protocols/circuit_rules.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

/// In sixteenths of a node.
constexpr double sixteenth = 1.0 / 16;
constexpr double pusher_thickness = 3 * sixteenth;
constexpr double rod_half_width = 2 * sixteenth;

// Unturned, a piston pushes towards -z.
constexpr Box extended_body{-0.5, -0.5, -0.5 + pusher_thickness, 0.5, 0.5, 0.5};
// Plate and body fit together across two cells. The plate fills z from -0.5 to -0.3125 of the
// pusher's cell, and the rod runs on to 0.6875, which is 0.1875 inside the piston's cell, just
// where the extended body begins.
constexpr Box pusher_plate{-0.5, -0.5, -0.5, 0.5, 0.5, -0.5 + pusher_thickness};
/// Reaches into the piston's cell as far as the plate is thick.
constexpr Box pusher_rod{-rod_half_width, -rod_half_width, -0.5 + pusher_thickness,
                         rod_half_width,  rod_half_width,  0.5 + pusher_thickness};

/// The default rules without those that point to the pusher's side.
RuleList piston_get_rules(Node node) {
  FlatRules rules;
  const std::optional<NodePos> front = piston_front(node);
  for (const CircuitRule& rule : default_rules()) {
    // The front has one axis that is not zero, and a rule goes when its offset agrees on that
    // axis, whatever the others say. With the front at (0, 0, -1), both (0, 0, -1) and (0, 1, -1)
    // would go. Without a front, all rules stay.
    const bool points_to_front =
        front && ((front->x != 0 && rule.offset.x == front->x) || (front->y != 0 && rule.offset.y == front->y) ||
                  (front->z != 0 && rule.offset.z == front->z));
    if (!points_to_front) rules.push_back(rule);
  }
  return rules;
}

/// Top, bottom, both sides, the back, and the front, which tells the state and the kind.
std::vector<Tile> piston_faces(std::string_view front) {
  return {"voltics_piston_side.png^[transformFY",   "voltics_piston_side.png", "voltics_piston_side.png^[transformR90",
          "voltics_piston_side.png^[transformR270", "voltics_piston_back.png", std::string(front)};
}

// Serves the retracted piston and the pusher alike, so that the same face shows before and after
// extending.
std::string_view pusher_front(const PistonSpec& spec) {
  return spec.sticky ? "voltics_piston_pusher_front_sticky.png" : "voltics_piston_pusher_front.png";
}

/// What the three node types of a kind share.
NodeTypeDef piston_base(Voltic& circuit) {
  return {
      .param2_mode = Param2Mode::turn_facing,
      .is_ground_material = false,
      .node_sound_set = node_sound_wood_defaults(),
      .handle_blast = [&circuit](Game&, NodePos pos) { return circuit.services.on_blastnode(pos); },
  };
}

/// The retracted piston asks for a switch when power comes, the extended one when it goes.
CircuitSpec piston_circuit(Pistons& pistons, bool extends) {
  // The flag matters only for a switch made at once; a queued one asks for the power again when it
  // runs.
  const auto ask_for_switch = [&pistons, extends](Game&, NodePos pos, Node node, const CircuitRule&) {
    pistons.piston_power_changed(pos, node, extends);
  };
  Effector effector{.rules = RulesOfNode(piston_get_rules)};
  // One action is enough for each state. If power goes while a retracted piston still waits for
  // its switch, that switch finds no power and calls piston_off, which leaves a retracted piston
  // alone.
  if (extends) {
    effector.action_on = ask_for_switch;
  } else {
    effector.action_off = ask_for_switch;
  }
  return CircuitSpec{.effector = std::move(effector)};
}

// The extended piston and the pusher need the user, whose rights decide where a pusher may go. The
// retracted piston's answer takes no user and so has its own handler.
RotateHandler rotate_with(Pistons& pistons, RotateAnswer (Pistons::*answer)(NodePos, Node, ObjectHandle, RotateMode)) {
  return [&pistons, answer](Game&, NodePos pos, Node node, ObjectHandle user, RotateMode mode, int) {
    return (pistons.*answer)(pos, node, user, mode);
  };
}

NodeTypeDef retracted_piston(const PistonSpec& spec, Pistons& pistons, Voltic& circuit, const Translator& S) {
  NodeTypeDef piston = piston_base(circuit);
  piston.item.item_title = spec.sticky ? S("Sticky Piston") : S("Piston");
  piston.item.max_pile_size = 1;
  piston.item.group_ratings = {{"cracky", 3}};
  piston.face_textures = piston_faces(pusher_front(spec));
  piston.handle_after_place = [&pistons](Game&, NodePos pos, PlayerHandle placer, ItemPile&, const AimTarget&) {
    pistons.piston_orientate(pos, placer);
    return false;
  };
  piston.item.extensions.set(piston_circuit(pistons, true));
  piston.item.extensions.set(Rotation{[&pistons](Game&, NodePos pos, Node node, ObjectHandle, RotateMode mode, int) {
    return pistons.piston_rotate(pos, node, mode);
  }});
  return piston;
}

NodeTypeDef extended_piston(const PistonSpec& spec, Pistons& pistons, Voltic& circuit) {
  NodeTypeDef piston = piston_base(circuit);
  piston.item.group_ratings = {{"cracky", 3}, {"not_in_creative_inventory", 1}};
  piston.render_style = RenderStyle::box_shape;
  piston.face_textures = piston_faces("voltics_piston_on_front.png");
  piston.shape_boxes = NodeBoxes::fixed({extended_body});
  piston.select_boxes = NodeBoxes::fixed({extended_body});
  piston.light_param_mode = LightParamMode::stores_light;
  piston.dig_yield = std::string(spec.offname);
  // The dug node is handed on because piston_remove_pusher takes kind and facing from it, not from
  // the map. The nodes around the pusher's cell settle, as nothing will be pulled into it.
  piston.handle_after_dig = [&pistons](Game&, NodePos pos, Node old_node, const ExportedMetadata&, PlayerHandle) {
    pistons.piston_remove_pusher(pos, old_node, true);
  };
  piston.item.extensions.set(piston_circuit(pistons, false));
  piston.item.extensions.set(Rotation{rotate_with(pistons, &Pistons::piston_rotate_on)});
  return piston;
}

// Does not start from piston_base, so a change to the shared facing mode or sounds there must be
// repeated here. It cannot be dug and yields nothing; the piston's item comes from the piston
// alone.
NodeTypeDef piston_pusher(const PistonSpec& spec, Pistons& pistons) {
  NodeTypeDef pusher{
      .item = {.group_ratings = {{"not_in_creative_inventory", 1}}},
      .render_style = RenderStyle::box_shape,
      .face_textures = piston_faces(pusher_front(spec)),
      .shape_boxes = NodeBoxes::fixed({pusher_plate, pusher_rod}),
      .select_boxes = NodeBoxes::fixed({pusher_plate, pusher_rod}),
      .light_param_mode = LightParamMode::stores_light,
      .param2_mode = Param2Mode::turn_facing,
      .is_diggable = false,
      .is_ground_material = false,
      .dig_yield = std::string(),
      .node_sound_set = node_sound_wood_defaults(),
  };
  pusher.item.extensions.set(Rotation{rotate_with(pistons, &Pistons::piston_rotate_pusher)});
  return pusher;
}

void define_piston_recipes(Game& game) {
  constexpr char wood[] = "group:wood";
  constexpr char cobble[] = "default:cobble";
  // The recipes rely on the order of piston_specs: the normal kind first, the sticky one second.
  constexpr std::string_view normal = piston_specs[0].offname;
  game.crafts.define_recipe(ShapedRecipe{
      std::string(normal) + " 2",
      {{wood, wood, wood}, {cobble, "default:steel_ingot", cobble}, {cobble, "voltics:wire_00000000_off", cobble}}});
  game.crafts.define_recipe(
      ShapedRecipe{std::string(piston_specs[1].offname), {{"bluestone_materials:glue"}, {std::string(normal)}}});
}

}  // namespace

void define_piston_nodes(Game& game, Pistons& pistons, Voltic& circuit) {
  const Translator& S = game.tongulib.translator_for("voltics_pistons");
  for (const PistonSpec& spec : piston_specs) {
    game.items.define_node(std::string(spec.offname), retracted_piston(spec, pistons, circuit, S));
    game.items.define_node(std::string(spec.onname), extended_piston(spec, pistons, circuit));
    game.items.define_node(std::string(spec.pusher), piston_pusher(spec, pistons));
  }
  define_piston_recipes(game);
}

}  // namespace terravox
