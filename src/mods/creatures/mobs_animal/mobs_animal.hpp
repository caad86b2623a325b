#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/mobs/mobs/types/mob_traits.hpp"

namespace terravox {

class Dye;
class Mobs;

/// The animals of the wild and of the farm that the first creature mod brings: bunny, wolf and dog, cat, pig, and
/// sheep of every colour.
class MobsAnimal {
 public:
  MobsAnimal(Game& game, Mobs& mobs, const Dye& dye);
  MobsAnimal(const MobsAnimal&) = delete;
  MobsAnimal& operator=(const MobsAnimal&) = delete;

  const Translator& S;
  /// The ground on which most land animals appear, also those of other creature mods.
  const NameList spawn_nodes{
      "default:dirt",      "default:sand",           "default:redsand",         "default:snow",
      "default:snowblock", "default:dirt_with_snow", "default:dirt_with_grass", "default:dirt_with_dry_grass",
  };
};

}  // namespace terravox
