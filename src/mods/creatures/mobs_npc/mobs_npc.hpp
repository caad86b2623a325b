#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/creatures/mobs_npc/trader.hpp"

namespace terravox {

class DefaultMod;
class Mobs;

/// The people of the villages: the village man and woman, and the trader who sells goods for valuables. Marker nodes
/// of the village buildings bring new ones wherever none are left near.
class MobsNpc {
 public:
  MobsNpc(Game& game, Mobs& mobs, const DefaultMod& base);
  MobsNpc(const MobsNpc&) = delete;
  MobsNpc& operator=(const MobsNpc&) = delete;

  const Translator& S;
  Traders traders;
};

}  // namespace terravox
