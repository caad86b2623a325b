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

/// Reads the queue as the world was left: the copy that the last commit stored with the map, whenever and however the
/// run that made it ended, so that neither the queue of an older run nor that of a shutdown cut short comes back. The
/// file is read only for a world whose store holds no copy yet. Warns when any of it was lost; nothing stored is an
/// empty queue.
std::vector<CircuitAction> read_saved_actions(Game& game, ModStore& store);
/// At each checkpoint, so that the copy in the store goes with the map.
void keep_saved_actions(ModStore& store, const std::vector<CircuitAction>& actions);
/// Once the world of a shutdown is on disk, for whatever reads the file. On failure the old file stays and an error is
/// logged.
void write_saved_actions(Game& game, ModStore& store, const std::vector<CircuitAction>& actions);

}  // namespace terravox
