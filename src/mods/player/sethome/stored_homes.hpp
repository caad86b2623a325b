#pragma once

#include <optional>
#include <string_view>

#include "platform/players/player_handle.hpp"

namespace terravox {

/// The player attributes that hold the two positions.
inline constexpr std::string_view private_home_key = "sethome:home";
inline constexpr std::string_view public_home_key = "sethome:public";
/// The attribute that holds the public home's description, escaped as form text.
inline constexpr std::string_view public_home_description_key = "sethome:public_desc";

/// Nothing when the home is not set, unreadable or outside the world.
std::optional<Vec3> read_home(PlayerHandle owner, std::string_view key);

/// Makes the place where the owner stands that home.
void write_home(PlayerHandle owner, std::string_view key);

}  // namespace terravox
