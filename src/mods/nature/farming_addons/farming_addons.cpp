/*
 * Constructing the object runs the four groups of crop definitions in turn; the object itself
 * keeps no state.
 */
#include "mods/nature/farming_addons/farming_addons.hpp"

#include "mods/nature/farming/farming.hpp"
#include "mods/nature/farming_addons/cocoa.hpp"

namespace terravox {

FarmingAddons::FarmingAddons(Game& game, Farming& farming) {
  define_wild_seed_drops(game);
  define_field_crops(game, farming);
  define_cocoa(game, farming.S);
  define_stem_crops(game, farming);
}

}  // namespace terravox
