#pragma once

#include <span>
#include <string>

#include "platform/items/definitions/item_type_def.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// An extension for a piece whose texture, as it is worn, is not named after the item.
struct WornTexture {
  std::string texture;
};

/// The texture of a piece as a player or a stand wears it.
std::string worn_texture(const ItemTypeDef& piece);

/// What the worn pieces add up to.
struct ArmorState {
  /// The percentage of damage that is held off. It may pass 100.
  double level = 0;
  /// The sum of their wear.
  int state = 0;
  int count = 0;
  /// The chance in percent that a hit is cancelled.
  int heal = 0;
  MovementFactors movement;
  /// The armor layer of the player's model.
  std::string texture = "blank.png";

  ArmorRatings ratings() const;
};

/// Takes a pile for each armor slot.
ArmorState add_up_armor(std::span<const ItemPile> slots);

}  // namespace terravox
