#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builtin/game.hpp"
#include "mods/mechanisms/voltic/action_queue.hpp"
#include "platform/storage/mod_stores.hpp"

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

/// Reads the queue as the world was left: the file of the last shutdown, or, when the run that last saved the world
/// ended without writing it, the copy that its last checkpoint committed with the map, so that the queue of an older
/// run never comes back. Warns when any of it was lost; nothing stored is an empty queue.
std::vector<CircuitAction> read_saved_actions(Game& game, ModStore& store);
/// At each checkpoint, so that the copy in the store goes with the map.
void keep_saved_actions(ModStore& store, const std::vector<CircuitAction>& actions);
/// At shutdown. On failure the old file stays, an error is logged, and the next start reads the store's copy.
void write_saved_actions(Game& game, ModStore& store, const std::vector<CircuitAction>& actions);

}  // namespace terravox
