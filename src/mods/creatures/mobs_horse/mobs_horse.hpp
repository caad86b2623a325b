#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/creatures/mobs_horse/horse_menu.hpp"
#include "mods/mobs/mobs/types/mob_traits.hpp"

namespace terravox {

class DefaultMod;
class Mobs;

/// The deer, and the horse, which its owner saddles, shoes, armours, ties and rides, and the equipment for it.
class MobsHorse {
 public:
  MobsHorse(Game& game, Mobs& mobs, const DefaultMod& base);
  MobsHorse(const MobsHorse&) = delete;
  MobsHorse& operator=(const MobsHorse&) = delete;

  const Translator& S;
  /// The ground on which this mod's animals appear.
  const NameList spawn_nodes{
      "default:dirt",      "default:sand",           "default:redsand",         "default:snow",
      "default:snowblock", "default:dirt_with_snow", "default:dirt_with_grass", "default:dirt_with_dry_grass",
  };
  HorseMenu menu;
};

}  // namespace terravox
