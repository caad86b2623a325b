#pragma once

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

/// A tool that catches whatever is `catchable` into the inventory.
void define_bug_net(Game& game, const Translator& translate);

}  // namespace terravox
