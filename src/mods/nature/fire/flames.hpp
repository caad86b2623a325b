#pragma once

#include "builtin/game.hpp"
#include "platform/items/node_matcher.hpp"

namespace terravox {

inline constexpr char basic_flame[] = "fire:basic_flame";
/// Burns until its coal block goes; it has no timer.
inline constexpr char permanent_flame[] = "fire:permanent_flame";

/// The two flames. A basic flame lives while something flammable touches it.
void define_flames(Game& game, const NodeMatcher& flammable);

}  // namespace terravox
