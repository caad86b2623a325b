/*
 * Sets up the animals of this mod by calling their define functions in turn.
 */
#include "mods/creatures/mobs_animal/mobs_animal.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/creatures/mobs_animal/bunny.hpp"
#include "mods/creatures/mobs_animal/dog.hpp"
#include "mods/creatures/mobs_animal/kitten.hpp"
#include "mods/creatures/mobs_animal/pig.hpp"
#include "mods/creatures/mobs_animal/sheep.hpp"

namespace terravox {

// The translator is initialised before the body runs, because the define functions read it through
// the reference they get.
MobsAnimal::MobsAnimal(Game& game, Mobs& mobs, const Dye& dye) : S(game.tongulib.translator_for("mobs_animal")) {
  define_bunny(mobs, *this);
  define_wolf_and_dog(mobs, *this);
  define_kitten(mobs, *this);
  define_pig(mobs, *this);
  define_sheep(mobs, *this, dye);
}

}  // namespace terravox
