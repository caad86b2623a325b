#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "mods/mechanisms/voltic/action_queue.hpp"

namespace terravox {

/// What the stored queue held, in its order, and how many of its records could not be used.
struct SavedActions {
  std::vector<CircuitAction> actions;
  int dropped = 0;
  /// False when the text as a whole is no list.
  bool is_readable = true;
};

/// Keeps each record with a position of three finite numbers and a function name; missing parameters, time and
/// priority take their defaults, while a time or priority that is no finite number drops the record.
SavedActions parse_saved_actions(std::string_view text);
std::string serialize_saved_actions(const std::vector<CircuitAction>& actions);

/// Reads the world's stored queue, and warns when any of it was lost. A missing file is an empty queue.
std::vector<CircuitAction> read_saved_actions(Game& game);
/// On failure the old file stays, and an error is logged.
void write_saved_actions(Game& game, const std::vector<CircuitAction>& actions);

}  // namespace terravox
