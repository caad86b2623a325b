#pragma once

#include "builtin/game.hpp"

namespace terravox {

/// Defines the generator's aliases, and replaces all biomes, ores and decorations with those that suit the world's
/// generator. Mods that have entries of their own must therefore load later.
void define_map_generation(Game& game);

void register_biomes(Game& game);
/// Only "v6" has this floor.
void register_bedrock(Game& game);
void register_ores(Game& game);
void register_decorations(Game& game);
void register_mgv6_decorations(Game& game);

}  // namespace terravox
