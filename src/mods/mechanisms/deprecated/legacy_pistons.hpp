#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/game.hpp"

namespace terravox {

/// What a piston of the older kind that pushed only up or down becomes.
struct UpgradedPiston {
  std::string name;
  int facing;
};

/// For a node of the older vertical pistons, named "voltics_pistons:piston_up_" or "..._down_" and the rest of a
/// current piston's name. Their second byte told which way the piston stood; the current piston turns with its facing.
/// Nothing for any other name, and for a second byte that tells no way.
std::optional<UpgradedPiston> upgraded_legacy_piston(std::string_view name, int param2);

/// Upgrades the older vertical pistons of every block that was stored before the game had the upgrade.
void define_legacy_piston_upgrades(Game& game);

}  // namespace terravox
