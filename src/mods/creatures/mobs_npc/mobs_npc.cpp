/*
 * Binds the translator, builds the traders with it, and then defines the village people and the
 * marker nodes that bring people to the villages.
 */
#include "mods/creatures/mobs_npc/mobs_npc.hpp"

#include "builtin/tongulib/tongulib.hpp"
#include "mods/creatures/mobs_npc/people_spawners.hpp"
#include "mods/creatures/mobs_npc/village_people.hpp"

namespace terravox {

MobsNpc::MobsNpc(Game& game, Mobs& mobs, const DefaultMod& base)
    : S(game.tongulib.translator_for("mobs_npc")), traders(mobs, base, S) {
  define_village_people(mobs, S);
  define_people_spawners(game);
}

}  // namespace terravox
