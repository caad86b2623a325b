#pragma once

#include "builtin/game.hpp"

namespace terravox {

class DefaultMod;

/// The chest and its recipes. A chest that is placed beside a single one joins it into a large chest, of which each
/// half keeps its own slots.
void define_chests(Game& game, const DefaultMod& base);

}  // namespace terravox
