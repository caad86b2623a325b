#pragma once

#include <string_view>

#include "platform/platform.hpp"
#include "platform/players/outcome.hpp"

namespace terravox {

class Client;
struct OnlinePlayer;

/// Whether this name may join now with this password. A new name that may gets its account.
Outcome authenticate(Platform& platform, std::string_view name, std::string_view password);

/// Makes the player online with a body, as stored or else new. No handler hears of it yet.
OnlinePlayer& embody(Platform& platform, std::string_view name);

/// Starts the client's environment, brings in the player's surroundings and runs the join handlers.
void welcome(OnlinePlayer& player, Client& client);

/// Runs the leave handlers, saves the player and removes the body. Reach it through `ask_to_leave`.
void log_out(OnlinePlayer& player);

}  // namespace terravox
