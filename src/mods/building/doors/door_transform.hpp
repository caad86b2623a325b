#pragma once

#include <optional>
#include <string_view>

namespace terravox {

/// Which of its two node types a door shows, and how it is turned.
struct DoorLook {
  std::string_view suffix;
  int facing = 0;
};

/// The look of a door that takes the new state, from the facing it has now. Nothing for a state outside 0 to 3 or a
/// facing outside 0 to 3, so a door that was turned onto another axis stays as it is.
std::optional<DoorLook> door_transform(int new_state, int current_facing);

/// The state stored as text, read as the toggle reads it: nothing is the closed door of the node's own hinge side,
/// and anything but a whole number 0 to 3 is refused.
std::optional<int> stored_door_state(std::string_view text, std::string_view node_name);

}  // namespace terravox
