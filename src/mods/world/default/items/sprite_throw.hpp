#pragma once

#include <string>
#include <string_view>

#include "builtin/game/entities/throwing.hpp"

namespace terravox {

/// The flat picture that a thrown item flies as.
struct ThrownSprite {
  std::string texture;
  double scale = 1;
};

/// `throw_item` with that look and the sound of a throw. False when nothing was thrown.
bool throw_sprite(Game& game, std::string_view item_name, PlayerHandle thrower, const ThrownSprite& sprite,
                  ThrowOptions options);

/// Only a creative player who plays alone keeps what is thrown or drunk.
bool uses_items_for_free(Game& game, PlayerHandle user);

}  // namespace terravox
