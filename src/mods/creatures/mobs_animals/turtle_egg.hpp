#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"

namespace terravox {

inline constexpr std::string_view turtle_name = "mobs_animals:turtle";
inline constexpr std::string_view turtle_egg_name = "mobs_animals:turtle_egg";

/// The egg that a turtle lays on sand: it cannot be hurt, and after five minutes of its own time a young turtle
/// hatches.
void define_turtle_egg(Game& game, const Translator& S);

}  // namespace terravox
