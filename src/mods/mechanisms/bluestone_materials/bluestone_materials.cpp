/*
 * Registers the bluestone block and the glue, with their recipes and older names. The block has a
 * single state, with a receptor that is on from the start, so it goes straight to define_node and
 * not through a pair of off and on nodes. Its blast handler is taken from circuit during the call,
 * so those services must be ready by then.
 */
#include "mods/mechanisms/bluestone_materials/bluestone_materials.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr char wire[] = "voltics:wire_00000000_off";
constexpr char block[] = "bluestone_materials:bluestoneblock";
constexpr double glue_cook_seconds = 2;
/// A little dimmer than a lamp.
constexpr int block_light = LIGHT_LEVEL_MAX - 4;

constexpr std::pair<std::string_view, std::string_view> older_names[] = {
    {"voltics_torch:bluestoneblock", block},
    {"voltics_materials:glue", "bluestone_materials:glue"},
    {"voltics_materials:bluestoneblock", block},
};

}  // namespace

void define_bluestone_materials(Game& game, Voltic& circuit) {
  game.items.define_node(
      block, {
                 .item = {.item_title = "Bluestone Block",
                          .group_ratings = {{"cracky", 1}},
                          .extensions = Extensions::of(CircuitSpec{.receptor = Receptor{.state = PowerState::on}})},
                 .face_textures = {"bluestone_block.png"},
                 .light_param_mode = LightParamMode::stores_light,
                 .light_emission = block_light,
                 .is_ground_material = false,
                 .node_sound_set = node_sound_stone_defaults(),
                 .handle_blast = circuit.services.blast_handler(),
             });
  game.items.define_craft_item("bluestone_materials:glue", {.item_title = "Glue", .icon_texture = "voltics_glue.png"});

  game.crafts.define_recipe(SmeltingRecipe{"bluestone_materials:glue 2", "group:sapling", glue_cook_seconds});
  game.crafts.define_recipe(ShapedRecipe{block, {{wire, wire, wire}, {wire, wire, wire}, {wire, wire, wire}}});
  // The count is part of the output text, so the wire's name is written out here and must match
  // the constant. Nine wires make a block and a block gives nine back, so nothing is gained or
  // lost by going back and forth.
  game.crafts.define_recipe(ShapedRecipe{"voltics:wire_00000000_off 9", {{block}}});
  for (const auto& [old_name, name] : older_names) game.items.define_alias(old_name, name);
}

}  // namespace terravox
