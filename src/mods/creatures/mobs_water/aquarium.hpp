#pragma once

#include <string_view>

#include "builtin/game.hpp"
#include "builtin/tongulib/translator.hpp"
#include "platform/players/player_handle.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

class Mobs;

inline constexpr std::string_view empty_aquarium = "mobs_water:aquarium_empty";

/// The empty aquarium and one for each size of fish. One with a fish is dug only while the fish can come out.
void define_aquariums(Mobs& mobs, const Translator& S);

/// Puts a fish of that size into the empty aquarium at the position, for the settler.
void settle_fish(Game& game, const Translator& S, NodePos pos, std::string_view size, PlayerHandle settler);

}  // namespace terravox
