/*
 * Binds the translator first, then lets each kind of monster register itself, passing this object
 * along for its translator and its spawn ground.
 */
#include "mods/creatures/mobs_monster/mobs_monster.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/creatures/mobs_monster/skeleton.hpp"
#include "mods/creatures/mobs_monster/spider.hpp"
#include "mods/creatures/mobs_monster/zombie.hpp"

namespace terravox {

MobsMonster::MobsMonster(Game& game, Mobs& mobs) : S(game.tongulib.translator_for("mobs_monster")) {
  define_skeleton(mobs, *this);
  define_spiders(mobs, *this);
  define_zombies(mobs, *this);
}

}  // namespace terravox
