#pragma once

#include "builtin/game.hpp"
#include "mods/mechanisms/boats/boat.hpp"
#include "platform/items/definitions/item_type_def.hpp"

namespace terravox {

class PlayerApi;

/// The boat item, which puts a boat on water, and the boat itself.
class Boats {
 public:
  Boats(Game& game, PlayerApi& bodies);
  Boats(const Boats&) = delete;
  Boats& operator=(const Boats&) = delete;

 private:
  PileResult place_boat(ItemPile& pile, PlayerHandle placer, const AimTarget& aim) const;

  const BoatShipyard yard_;
};

}  // namespace terravox
