#pragma once

#include "builtin/game.hpp"

namespace terravox {

class Workbench;

/// Keeps worlds and items of older versions loadable: the names that the base world, the solar panels, the rails and
/// carts and the workbench's shapes once had lead to the current ones, and stored nodes that need more than a new
/// name are upgraded when their block is first loaded. The shapes' names follow two seconds after start, once the
/// workbench has cut its blocks.
void define_deprecated(Game& game, const Workbench& workbench);

}  // namespace terravox
