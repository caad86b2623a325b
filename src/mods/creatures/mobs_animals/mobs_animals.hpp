#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

class Armor;
class Mobs;
class MobsAnimal;

/// The second creature mod's animals: the bears, the fox, the panda, the parrot and the turtle of the wild, and the
/// chicken with its eggs and the cow with its milk and cheese of the farm.
class MobsAnimals {
 public:
  /// The animals appear on the ground of `MobsAnimal::spawn_nodes`. Without armor a turtle leaves no shell.
  MobsAnimals(Game& game, Mobs& mobs, const MobsAnimal& first_mod, Armor* armor);
  MobsAnimals(const MobsAnimals&) = delete;
  MobsAnimals& operator=(const MobsAnimals&) = delete;

  const Translator& S;
};

}  // namespace terravox
