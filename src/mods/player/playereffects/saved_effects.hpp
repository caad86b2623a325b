#pragma once

#include <string>
#include <vector>

#include "builtin/game.hpp"
#include "mods/player/playereffects/player_effect.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// For each name, the effects that wait for that player's next login, with the time that they have left.
using SavedEffects = NameMap<std::vector<ActivePlayerEffect>>;

/// From the world file "playereffects"; an effect that cannot be read is left out. Throws `StorageError` when the file
/// is there but cannot be read, or is not such a file.
SavedEffects read_saved_effects(Game& game);

/// False for a failure, which is logged and keeps the old file.
bool write_saved_effects(Game& game, const SavedEffects& saved);

/// For messages.
std::string saved_effects_path(const Game& game);

}  // namespace terravox
