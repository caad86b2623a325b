/*
 * Names the items behind the recipe roles: a role starts as a placeholder and gets a real item
 * name when the mod that provides it is there.
 */
#include "mods/computers/laptop/hardware/recipe_compat.hpp"

#include "platform/server/mod_roster.hpp"

namespace terravox {
namespace {

constexpr char unknown_item[] = "-unknown-";

}  // namespace

RecipeCompat recipe_compat(const Game& game) {
  // The ten initializers match the ten fields; a role left out here would be an empty string
  // instead of the placeholder.
  RecipeCompat roles{unknown_item, unknown_item, unknown_item, unknown_item, unknown_item,
                     unknown_item, unknown_item, unknown_item, unknown_item, unknown_item};
  if (game.mods.mod_folder("default")) {
    roles.tin = "default:tin_ingot";
    roles.copper = "default:copper_ingot";
    roles.gold = "default:gold_ingot";
    roles.steel = "default:steel_ingot";
    roles.glass = "default:glass";
    roles.diamond = "default:diamond";
  }
  if (game.mods.mod_folder("basic_materials")) {
    roles.silicon = "basic_materials:silicon";
    roles.plastic = "basic_materials:plastic_sheet";
    roles.ic = "basic_materials:ic";
    roles.energy_crystal_simple = "basic_materials:energy_crystal_simple";
  }
  return roles;
}

}  // namespace terravox
