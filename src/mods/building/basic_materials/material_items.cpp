/*
 * Registers the items and nodes of the basic_materials mod with the game's item registry. Plain
 * craft items and hanging chains each come from a table whose short names are built into item
 * names and texture names, so a new row also needs its picture. The two solid blocks are written
 * out one by one, followed by an alias for an older name. Every title passes through the
 * translator that the caller supplies.
 */
#include "mods/building/basic_materials/material_items.hpp"

#include <string_view>

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/world/default/nodes/node_sounds.hpp"

namespace terravox {
namespace {

// The name serves twice, after "basic_materials:" in the item's name and in the file name of its
// icon, so changing it affects both.
struct Material {
  std::string_view name;
  std::string_view title;
  /// The one group that the material is in, or none.
  std::string_view group = {};
};

// Rows that leave out the third value get the empty default and so belong to no group.
constexpr Material materials[] = {
    {"steel_wire", "Spool of steel wire", "wire"},
    {"copper_wire", "Spool of copper wire", "wire"},
    {"silver_wire", "Spool of silver wire", "wire"},
    {"gold_wire", "Spool of gold wire", "wire"},
    {"steel_strip", "Steel Strip", "strip"},
    {"copper_strip", "Copper Strip", "strip"},
    {"steel_bar", "Steel Bar"},
    {"chainlink_brass", "Chainlinks (brass)", "chainlinks"},
    {"chainlink_steel", "Chainlinks (steel)", "chainlinks"},
    {"brass_ingot", "Brass Ingot"},
    {"gear_steel", "Steel gear"},
    {"padlock", "Padlock"},
    {"plastic_sheet", "Plastic sheet"},
    {"plastic_strip", "Plastic strips", "strip"},
    {"empty_spool", "Empty wire spool"},
    {"silicon", "Silicon lump"},
    {"ic", "Simple Integrated Circuit"},
    {"motor", "Simple Motor"},
    {"heating_element", "Heating element"},
    {"energy_crystal_simple", "Simple energy crystal"},
    {"oil_extract", "Oil extract"},
    {"paraffin", "Unprocessed paraffin"},
    {"terracotta_base", "Uncooked Terracotta Base"},
};

/// The crystal's picture is named for the crystal, not for its simple kind.
std::string icon_of(std::string_view name) {
  // Without this case the name would lead to basic_materials_energy_crystal_simple.png. The others
  // follow the rule: steel_wire gives basic_materials_steel_wire.png.
  if (name == "energy_crystal_simple") return "basic_materials_energy_crystal.png";
  return fmt::format("basic_materials_{}.png", name);
}

void define_craft_materials(Game& game, const Translator& translate) {
  for (const Material& material : materials) {
    GroupRatings groups;
    // An empty group must not be set, or the item would be in a group without a name. The rating 1
    // only marks membership.
    if (!material.group.empty()) groups.set(material.group, 1);
    // The row "gear_steel" becomes the item basic_materials:gear_steel.
    game.items.define_craft_item(fmt::format("basic_materials:{}", material.name),
                                 {.item_title = translate(material.title),
                                  .icon_texture = icon_of(material.name),
                                  .group_ratings = std::move(groups)});
  }
}

// The metal goes into the node's name, its inventory picture and the texture of its model, so both
// pictures must exist under that word.
struct Chain {
  std::string_view metal;
  std::string_view title;
};

constexpr Chain chains[] = {
    {"steel", "Chain (steel, hanging)"},
    {"brass", "Chain (brass, hanging)"},
};

constexpr double chain_half_width = 0.1;

/// A chain hangs through its cell: players climb it and walk through it.
void define_chains(Game& game, const Translator& translate) {
  for (const Chain& chain : chains) {
    // All chains share one mesh and differ only in texture. The narrow box is for pointing at the
    // chain, while is_solid decides that players pass through it.
    game.items.define_node(fmt::format("basic_materials:chain_{}", chain.metal),
                           {
                               .item = {.item_title = translate(chain.title),
                                        .icon_texture = fmt::format("basic_materials_chain_{}_inv.png", chain.metal),
                                        .group_ratings = {{"cracky", 3}}},
                               .render_style = RenderStyle::model_shape,
                               .mesh_file = "basic_materials_chains.obj",
                               .face_textures = {fmt::format("basic_materials_chain_{}.png", chain.metal)},
                               .select_boxes = NodeBoxes::fixed({{-chain_half_width, -0.5, -chain_half_width,
                                                                  chain_half_width, 0.5, chain_half_width}}),
                               .light_param_mode = LightParamMode::stores_light,
                               .passes_sunlight = true,
                               .is_solid = false,
                               .is_climbable = true,
                           });
  }
}

// Defines the two full blocks, then the alias, which is given after the node that it points to.
void define_blocks(Game& game, const Translator& translate) {
  // This block is kept out of the ground materials and has metal sounds.
  game.items.define_node("basic_materials:brass_block", {
                                                            .item = {.item_title = translate("Brass Block"),
                                                                     .group_ratings = {{"cracky", 1}, {"level", 2}}},
                                                            .face_textures = {"basic_materials_brass_block.png"},
                                                            .is_ground_material = false,
                                                            .node_sound_set = node_sound_metal_defaults(),
                                                        });
  // It leaves is_ground_material at its default, unlike the brass block, and is also in the group
  // "concrete", so that it can be asked for by group.
  game.items.define_node("basic_materials:concrete_block",
                         {
                             .item = {.item_title = translate("Concrete Block"),
                                      .group_ratings = {{"cracky", 1}, {"level", 2}, {"concrete", 1}}},
                             .face_textures = {"basic_materials_concrete_block.png"},
                             .node_sound_set = node_sound_stone_defaults(),
                         });
  // The base world never had a concrete node of its own; worlds that hold the old name get this block.
  game.items.define_alias("default:concrete", "basic_materials:concrete_block");
}

}  // namespace

// The single entry point for the three sets. They do not use one another's names, so their order
// affects only the order of registration.
void define_material_items(Game& game, const Translator& translate) {
  define_craft_materials(game, translate);
  define_chains(game, translate);
  define_blocks(game, translate);
}

}  // namespace terravox
