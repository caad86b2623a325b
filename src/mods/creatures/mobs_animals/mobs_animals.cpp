/*
 * Registers the mod's seven kinds of animal in one pass, as part of constructing the object.
 */
#include "mods/creatures/mobs_animals/mobs_animals.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/creatures/mobs_animals/bear.hpp"
#include "mods/creatures/mobs_animals/chicken.hpp"
#include "mods/creatures/mobs_animals/cow.hpp"
#include "mods/creatures/mobs_animals/fox.hpp"
#include "mods/creatures/mobs_animals/panda.hpp"
#include "mods/creatures/mobs_animals/parrot.hpp"
#include "mods/creatures/mobs_animals/turtle.hpp"

namespace terravox {

// S is bound before the body runs, so the define functions can already read it through `*this`.
// Armor may be null: define_turtle then skips the shell.
MobsAnimals::MobsAnimals(Game& game, Mobs& mobs, const MobsAnimal& first_mod, Armor* armor)
    : S(game.tongulib.translator_for("mobs_animals")) {
  define_bears(mobs, *this);
  define_chicken(mobs, *this, first_mod);
  define_cow(mobs, *this, first_mod);
  define_fox(mobs, *this, first_mod);
  define_panda(mobs, *this);
  define_parrot(mobs, *this);
  define_turtle(mobs, *this, armor);
}

}  // namespace terravox
