/*
 * Keeps worlds and items that use retired door and gate names working by pointing each old name at
 * a present one. The table is walked once, when the Doors constructor calls
 * define_old_door_names() after the doors, trapdoors and gates have been defined. No target is
 * itself an old name in the table, so each alias resolves in a single step.
 */
#include "builtin/game/items/item_registry.hpp"
#include "mods/building/doors/door_content.hpp"

namespace terravox {
namespace {

// Both are full names with their prefix, except the target "air", which makes the old node vanish.
struct OldName {
  std::string_view old_name;
  std::string_view current_name;
};

// The lower halves of the two-node doors of older worlds are the doors now; their upper halves go.
constexpr OldName old_names[] = {
    {"doors:door_acacia_b_1", "doors:door_acacia_wood_a"},
    {"doors:door_acacia_b_2", "doors:door_acacia_wood_b"},
    {"doors:door_acacia_t_1", "air"},
    {"doors:door_acacia_t_2", "air"},
    {"doors:door_birch_b_1", "doors:door_birch_wood_a"},
    {"doors:door_birch_b_2", "doors:door_birch_wood_b"},
    {"doors:door_birch_t_1", "air"},
    {"doors:door_birch_t_2", "air"},
    {"doors:door_dark_oak_b_1", "doors:door_pine_wood_a"},
    {"doors:door_dark_oak_b_2", "doors:door_pine_wood_b"},
    {"doors:door_dark_oak_t_1", "air"},
    {"doors:door_dark_oak_t_2", "air"},
    {"doors:door_jungle_b_1", "doors:door_jungle_wood_a"},
    // As the worlds have it: this one becomes the left-hinged node too.
    {"doors:door_jungle_b_2", "doors:door_jungle_wood_a"},
    {"doors:door_jungle_t_1", "air"},
    {"doors:door_jungle_t_2", "air"},
    {"doors:door_wood_b_1", "doors:door_wood_a"},
    {"doors:door_wood_b_2", "doors:door_wood_b"},
    {"doors:door_wood_t_1", "air"},
    {"doors:door_wood_t_2", "air"},
    {"doors:door_steel_b_1", "doors:door_steel_a"},
    {"doors:door_steel_b_2", "doors:door_steel_b"},
    {"doors:door_steel_t_1", "air"},
    {"doors:door_steel_t_2", "air"},
    {"doors:door_wood_room_a", "doors:door_wood_room_medium"},
    {"doors:door_acacia", "doors:door_acacia_wood"},
    {"doors:door_birch", "doors:door_birch_wood"},
    {"doors:door_dark_oak", "doors:door_pine_wood"},
    {"doors:door_jungle", "doors:door_jungle_wood"},
    {"doors:hidden", "air"},
    {"fences:fencegate_open", "doors:gate_wood_open"},
    {"fences:fencegate", "doors:gate_wood"},
    {"doors:gate_wood_closed", "doors:gate_wood"},
};

}  // namespace

void define_old_door_names(Game& game) {
  // The targets are plain text that nothing here checks against the registered names.
  // "doors:gate_wood_open", for one, exists because register_fencegate() adds "_open" to the row's
  // name, so a change to either must be carried over to the table.
  for (const auto& [old_name, current_name] : old_names) game.items.define_alias(old_name, current_name);
}

}  // namespace terravox
