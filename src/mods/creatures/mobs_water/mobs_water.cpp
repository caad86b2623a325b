/*
 * Constructing the object registers all the water content. The translator and both node lists are
 * initialised before the body runs, so each define function can read them through `*this` or `S`.
 */
#include "mods/creatures/mobs_water/mobs_water.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/creatures/mobs_water/aquarium.hpp"
#include "mods/creatures/mobs_water/fish.hpp"
#include "mods/creatures/mobs_water/fishing_pole.hpp"
#include "mods/creatures/mobs_water/sea_creatures.hpp"

namespace terravox {

MobsWater::MobsWater(Game& game, Mobs& mobs) : S(game.tongulib.translator_for("mobs_water")) {
  define_aquariums(mobs, S);
  define_fishing_pole(game, S);
  define_fish(mobs, *this);
  define_seafury(mobs, *this);
  define_squid(mobs, *this);
}

}  // namespace terravox
