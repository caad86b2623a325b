#pragma once

#include "builtin/game.hpp"
#include "platform/items/node_matcher.hpp"

namespace terravox {

/// Flames come up beside what burns and eat away what is flammable. Only for single-player games, where nobody else's
/// building can be lost to it.
void define_fire_spread(Game& game, const NodeMatcher& flammable, const NodeMatcher& air);

}  // namespace terravox
