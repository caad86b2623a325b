/*
 * Registers the base world's nodes family by family; only the mineral and tree families need the
 * mod's own state.
 */
#include "mods/world/default/nodes/node_catalog.hpp"

namespace terravox {

void define_nodes(Game& game, DefaultMod& base) {
  define_stone_nodes(game);
  define_soil_nodes(game);
  define_mineral_nodes(game, base.colors);
  define_tree_nodes(game, base);
  define_plant_nodes(game);
  define_liquid_nodes(game);
  define_building_nodes(game);
  define_vine(game);
}

}  // namespace terravox
