/*
 * Registers every wire shape as an unpowered and a powered node, installs the hook that reshapes
 * wires, and adds the smelting recipe. A WireShape supplies the boxes, the rules and the id in the
 * name, so look and conduction come from one value. Each twin's conductor names the opposite twin
 * of the same shape. WireHook later writes these same names into the map, so the names registered
 * here must match wire_name.
 */
#include "mods/mechanisms/voltics_wires/voltics_wires.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/mechanisms/voltics_wires/wire_hook.hpp"
#include "mods/mechanisms/voltics_wires/wire_shape.hpp"
#include "mods/protocols/rotation.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

// The off node of the shape without joins: eight zeros for its eight clear bits.
constexpr char blank_wire[] = "voltics:wire_00000000_off";
constexpr int wires_from_ore = 8;

// A slab a quarter of a node high over the whole floor, so that pointing at a wire doesn't depend
// on its thin strips.
constexpr Box wire_outline{-0.5, -0.5, -0.5, 0.5, -0.25, 0.5};

/// What both states of every shape share. The outline is made once for all of them.
NodeTypeDef common_wire(const WireShape& shape, const Translator& S, const SharedValue<NodeBoxes>& outline) {
  NodeTypeDef wire{.item = {.item_title = S("Bluestone"),
                            .icon_texture = "bluestone_dust.png",
                            .held_texture = "bluestone_dust.png"},
                   .render_style = RenderStyle::box_shape,
                   .shape_boxes = shape.boxes(),
                   .select_boxes = outline,
                   .light_param_mode = LightParamMode::stores_light,
                   .passes_sunlight = true,
                   // Re-shaping writes 0; the byte is never read.
                   .param2_mode = Param2Mode::turn_facing,
                   .is_solid = false,
                   .is_ground_material = false,
                   .dig_yield = std::string(blank_wire),
                   .node_sound_set = node_sound_defaults()};
  // is_wire looks for this marker; without it the hook would pass the node by.
  wire.item.extensions.set(VolticWire{});
  // Directions are part of the node's name and its rules ignore param2, so a turned wire would
  // show other joins than it conducts.
  wire.item.extensions.set(Rotation{.on_rotate = RotateRefused{}});
  return wire;
}

/// Made once, so that every wire shares its groups.
const GroupRatings& wire_groups(bool in_creative_inventory) {
  static const GroupRatings listed{{"dig_immediate", 3}, {"voltic_conductor_craftable", 1}};
  static const GroupRatings hidden = listed.with({{"not_in_creative_inventory", 1}});
  return in_creative_inventory ? listed : hidden;
}

// The closure copies the shape, as it may run after the caller's reference has ended.
TwinChange off_wire(const WireShape& shape) {
  return [shape](NodeTypeDef& wire) {
    wire.face_textures = {"voltics_wire_off.png"};
    // Every wire drops the blank one, so that is the only one players hold.
    wire.item.group_ratings = wire_groups(shape == WireShape{});
    // For a wire joined only towards +x, onstate is "voltics:wire_10000000_on".
    wire.item.extensions.set(CircuitSpec{.conductor = Conductor{
                                             .state = PowerState::off,
                                             .onstate = wire_name(shape.id(), PowerState::on),
                                             .rules = shape.rules(),
                                         }});
  };
}

TwinChange on_wire(const WireShape& shape) {
  return [shape](NodeTypeDef& wire) {
    wire.face_textures = {"voltics_wire_on.png"};
    // No powered wire is listed, not even the blank one.
    wire.item.group_ratings = wire_groups(false);
    wire.item.extensions.set(CircuitSpec{.conductor = Conductor{
                                             .state = PowerState::on,
                                             .offstate = wire_name(shape.id(), PowerState::off),
                                             .rules = shape.rules(),
                                         }});
  };
}

}  // namespace

void define_wires(Game& game, Voltic& circuit) {
  const Translator& S = game.tongulib.translator_for("voltics_wires");
  const SharedValue<NodeBoxes> outline = NodeBoxes::fixed({wire_outline});
  for (const WireShape& shape : WireShape::all()) {
    // The leading colon lets a mod register a name outside its own prefix and is not part of the
    // name. The 81 shapes make 162 nodes.
    circuit.services.register_node(":voltics:wire_" + shape.id(), common_wire(shape, S, outline), off_wire(shape),
                                   on_wire(shape));
  }
  circuit.services.register_autoconnect_hook("wire", WireHook(game));
  game.crafts.define_recipe(
      SmeltingRecipe{fmt::format("{} {}", blank_wire, wires_from_ore), "default:stone_with_bluestone"});
}

}  // namespace terravox
