/*
 * Defines the lamp as two nodes, dark and lit, and lets the circuit switch between them. Power
 * that reaches the dark node and power that leaves the lit one both end in switch_lamp, which
 * hands over to flipstate. The node in the cell is the record of whether the lamp is lit.
 */
#include "mods/mechanisms/bluestone_lamp/bluestone_lamp.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr char wire[] = "voltics:wire_00000000_off";

constexpr std::pair<std::string_view, std::string_view> older_names[] = {
    {"voltics_lightstone:lightstone_off", "bluestone_lamp:lightstone_off"},
    {"voltics_lightstone:lightstone_on", "bluestone_lamp:lightstone_on"},
};

void switch_lamp(Game& game, NodePos pos, Node node, const CircuitRule&) {
  flipstate(game, pos, node);
}

void lamp_off(NodeTypeDef& lamp) {
  lamp.item.item_title = "Lamp";
  lamp.item.group_ratings = {{"cracky", 2}, {"voltic", 2}};
  // The dark lamp answers to power coming on and the lit one to power going off. As flipstate is
  // told no direction, a lamp that answered to both could be flipped the wrong way by a repeated
  // signal.
  lamp.item.extensions.set(CircuitSpec{.effector = Effector{.action_on = switch_lamp}});
  lamp.face_textures = {"bluestone_lamp_off.png"};
}

void lamp_on(NodeTypeDef& lamp) {
  lamp.item.group_ratings = {{"cracky", 2}, {"voltic", 2}, {"not_in_creative_inventory", 1}};
  lamp.item.extensions.set(CircuitSpec{.effector = Effector{.action_off = switch_lamp}});
  lamp.face_textures = {"bluestone_lamp_on.png"};
  lamp.light_emission = LIGHT_LEVEL_MAX;
}

}  // namespace

void define_lamp(Game& game, Voltic& circuit) {
  circuit.services.register_node("bluestone_lamp:lightstone",
                                 {.is_ground_material = false, .node_sound_set = node_sound_glass_defaults()}, lamp_off,
                                 lamp_on);
  game.crafts.define_recipe(ShapedRecipe{"bluestone_lamp:lightstone_off",
                                         {{"", wire, ""}, {wire, "default:glowstone", wire}, {"", wire, ""}}});
  for (const auto& [old_name, name] : older_names) game.items.define_alias(old_name, name);
}

}  // namespace terravox
