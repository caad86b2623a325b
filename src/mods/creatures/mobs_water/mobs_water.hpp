#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/mobs/mobs/types/mob_traits.hpp"

namespace terravox {

class Mobs;

/// The creatures of the water: fish that are caught alive in a bucket, the squid and the sea monster; and the aquarium
/// and the fishing pole, which deal with fish.
class MobsWater {
 public:
  MobsWater(Game& game, Mobs& mobs);
  MobsWater(const MobsWater&) = delete;
  MobsWater& operator=(const MobsWater&) = delete;

  const Translator& S;
  /// What they swim in.
  const NameList nodes{"default:water_source", "default:water_flowing", "default:river_water_source",
                       "default:river_water_flowing"};
  /// Where they appear, next to more of the same.
  const NameList source_nodes{"default:water_source", "default:river_water_source"};
};

}  // namespace terravox
