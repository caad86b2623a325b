/*
 * Registers the materials first and their recipes second, and passes a translator for the mod's
 * own texts to the items.
 */
#include "mods/building/basic_materials/basic_materials.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/basic_materials/material_items.hpp"
#include "mods/building/basic_materials/material_recipes.hpp"

namespace terravox {

void define_basic_materials(Game& game) {
  define_material_items(game, game.tongulib.translator_for("basic_materials"));
  define_material_recipes(game);
}

}  // namespace terravox
