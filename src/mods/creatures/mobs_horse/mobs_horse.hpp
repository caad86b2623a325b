#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/mobs/mobs/mob_traits.hpp"

namespace terravox {

class Mobs;

/// The deer, and the horse's equipment: the saddle, horse armours and horseshoes.
class MobsHorse {
 public:
  MobsHorse(Game& game, Mobs& mobs);
  MobsHorse(const MobsHorse&) = delete;
  MobsHorse& operator=(const MobsHorse&) = delete;

  const Translator& S;
  /// The ground on which this mod's animals appear.
  const NameList spawn_nodes{
      "default:dirt",      "default:sand",           "default:redsand",         "default:snow",
      "default:snowblock", "default:dirt_with_snow", "default:dirt_with_grass", "default:dirt_with_dry_grass",
  };
};

}  // namespace terravox
