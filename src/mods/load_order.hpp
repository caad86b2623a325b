#pragma once

#include "builtin/mod_loader.hpp"

namespace terravox {

/// Loads every mod of the game, each after those that it needs.
void load_all_mods(ModLoader& mods);

}  // namespace terravox
