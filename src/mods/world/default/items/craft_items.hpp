#pragma once

#include "builtin/game.hpp"

namespace terravox {

class DefaultMod;

/// Lumps, ingots, gems and the other materials, the fish and the snowball.
void define_craft_items(Game& game, const DefaultMod& base);

}  // namespace terravox
