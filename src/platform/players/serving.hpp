#pragma once

#include <string_view>

#include "support/function_ref.hpp"

namespace terravox {

struct OnlinePlayer;

/// Runs work that calls handlers on a player's behalf. The player stays online until it is done, whoever asks them to
/// leave meanwhile, so that no action is cut in half with its item both placed and saved.
void serve(OnlinePlayer& player, FunctionRef<void()> work);

/// The player leaves at once, or else when the work that is being done for them ends.
void ask_to_leave(OnlinePlayer& player, std::string_view reason);

}  // namespace terravox
