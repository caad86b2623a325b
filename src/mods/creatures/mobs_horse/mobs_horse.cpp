#include "mods/creatures/mobs_horse/mobs_horse.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/creatures/mobs_horse/deer.hpp"
#include "mods/creatures/mobs_horse/horse_equipment.hpp"

namespace terravox {

MobsHorse::MobsHorse(Game& game, Mobs& mobs) : S(game.tongulib.translator_for("mobs_horse")) {
  define_deer(mobs, *this);
  define_horse_equipment(game, S);
}

}  // namespace terravox
