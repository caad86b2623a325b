#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// The craft items, the chains and the two blocks, and the old name of the concrete block.
void define_material_items(Game& game, const Translator& translate);

}  // namespace terravox
