#pragma once

#include <string_view>

#include "platform/players/outcome.hpp"

namespace terravox {

struct OnlinePlayer;

/// A line that the player has typed. The client's environment may keep it from the server.
Outcome enter_chat_line(OnlinePlayer& player, std::string_view line);

/// A line that has reached the server: the game handles it, or else everyone hears it.
Outcome receive_chat_line(OnlinePlayer& player, std::string_view line);

}  // namespace terravox
