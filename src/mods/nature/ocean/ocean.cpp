/*
 * Defines the plants and corals first, then the decorations that refer to those nodes by name.
 */
#include "mods/nature/ocean/ocean.hpp"

#include "mods/nature/ocean/corals.hpp"
#include "mods/nature/ocean/ocean_decorations.hpp"
#include "mods/nature/ocean/sea_plants.hpp"

namespace terravox {

void define_ocean(Game& game) {
  define_sea_plants(game);
  define_corals(game);
  define_ocean_decorations(game);
}

}  // namespace terravox
