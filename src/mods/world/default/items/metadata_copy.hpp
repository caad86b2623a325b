#pragma once

#include <string>

#include "builtin/game.hpp"

namespace terravox {

/// Crafting `ingredient` with a `result` item gives a copy of that item with its metadata, and leaves the original.
void register_craft_metadata_copy(Game& game, const std::string& ingredient, const std::string& result);

}  // namespace terravox
