#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Bonemeal;
class Farming;
class Translator;

/// The melon on its stem, and the sunflower, whose seeds are fried or pressed into oil that spills into stains.
class FarmingPlants {
 public:
  /// Without bone meal its crops only grow by themselves.
  FarmingPlants(Game& game, Farming& farming, Bonemeal* bonemeal);
  FarmingPlants(const FarmingPlants&) = delete;
  FarmingPlants& operator=(const FarmingPlants&) = delete;
};

/// The sunflower, its head and its fried seeds.
void define_sunflower(Game& game, Farming& farming);
/// The oil bottle and the stains that it spills.
void define_oil(Game& game, const Translator& S);

}  // namespace terravox
