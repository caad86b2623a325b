#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/mobs/mobs/types/mob_traits.hpp"

namespace terravox {

class Mobs;

/// The hostile creatures: skeletons and zombies of the dark, spiders, and the giant zombie that only old worlds hold.
class MobsMonster {
 public:
  MobsMonster(Game& game, Mobs& mobs);
  MobsMonster(const MobsMonster&) = delete;
  MobsMonster& operator=(const MobsMonster&) = delete;

  const Translator& S;
  /// The ground on which every monster appears.
  const NameList spawn_nodes{
      "default:dirt",    "default:sandstone",      "default:stone",           "default:sand",
      "default:redsand", "default:dirt_with_snow", "default:dirt_with_grass", "default:dirt_with_dry_grass",
      "default:cobble",  "default:mossycobble",
  };
};

}  // namespace terravox
