/*
 * Registers all the kitchen's node families in one pass and then its recipes; the families share a
 * single translator, fetched here under the name "casaline_kitchen", for their visible texts.
 */
#include "mods/building/casaline_kitchen/casaline_kitchen.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/building/casaline_kitchen/kitchen_parts.hpp"

namespace terravox {

void define_casaline_kitchen(Game& game, const CasalineCommon& casaline) {
  const Translator& S = game.tongulib.translator_for("casaline_kitchen");
  define_refrigerators(game, casaline, S);
  define_dishwashers(casaline, S);
  define_kitchen_cabinets(casaline, S);
  define_kitchen_water(casaline, S);
  define_counter_things(casaline, S);
  define_kitchen_ovens(casaline, S);
  define_kitchen_recipes(game);
}

}  // namespace terravox
