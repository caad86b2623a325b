#include "mods/building/doors/door_transform.hpp"

#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr int turns_per_round = 4;
constexpr int state_count = 4;
constexpr int closed_right_hinged = 2;

}  // namespace

std::optional<DoorLook> door_transform(int new_state, int current_facing) {
  if (new_state < 0 || new_state >= state_count) return std::nullopt;
  if (current_facing < 0 || current_facing >= turns_per_round) return std::nullopt;

  // A closed left-hinged door and an open right-hinged one show the left model; the others the right one, which
  // stands a quarter turn further.
  const bool shows_left_model = new_state == 0 || new_state == 3;
  if (shows_left_model) return DoorLook{"_a", (current_facing + turns_per_round - 1) % turns_per_round};
  return DoorLook{"_b", (current_facing + 1) % turns_per_round};
}

std::optional<int> stored_door_state(std::string_view text, std::string_view node_name) {
  if (text.empty()) return node_name.ends_with("_b") ? closed_right_hinged : 0;

  const std::optional<int> state = parse_integer(text);
  if (!state || *state < 0 || *state >= state_count) return std::nullopt;
  return state;
}

}  // namespace terravox
