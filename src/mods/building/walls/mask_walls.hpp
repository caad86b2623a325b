#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// The "wallet:" walls: for each stone an item node and a node per shape, with the handlers that keep the shapes in
/// step with their neighbours.
void define_mask_walls(Game& game, const Translator& S);

}  // namespace terravox
