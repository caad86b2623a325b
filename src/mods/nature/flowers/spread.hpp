#pragma once

#include "builtin/game.hpp"
#include "platform/items/node_matcher.hpp"
#include "platform/map/node.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// The node sets that the spread rules look for, made once.
struct SpreadMatchers {
  NodeMatcher flora;
  NodeMatcher soil;
  NodeMatcher mushroom_ground;
};

SpreadMatchers make_spread_matchers(const Game& game);

void spread_flower(Game& game, const SpreadMatchers& matchers, NodePos pos, Node node);
void spread_mushroom(Game& game, const SpreadMatchers& matchers, NodePos pos, Node node);

}  // namespace terravox
