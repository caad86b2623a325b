/*
 * Sets up the deer, the horse equipment and the horses. The translator is bound before the menu
 * that takes it, and the menu exists before the horses that are given it.
 */
#include "mods/creatures/mobs_horse/mobs_horse.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/creatures/mobs_horse/deer.hpp"
#include "mods/creatures/mobs_horse/horse.hpp"
#include "mods/creatures/mobs_horse/horse_equipment.hpp"
#include "mods/mobs/mobs/mobs.hpp"

namespace terravox {

MobsHorse::MobsHorse(Game& game, Mobs& mobs, const DefaultMod& base)
    : S(game.tongulib.translator_for("mobs_horse")), menu(game, base, S) {
  define_deer(mobs, *this);
  define_horse_equipment(game, S);
  define_horses(mobs, *this, menu);
}

}  // namespace terravox
