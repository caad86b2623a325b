// The state that a door keeps as text, as a toggle reads it and turns the door.

#include <cstdlib>

#include "mods/building/doors/door_transform.hpp"
#include "tests/fuzz/fuzz_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const FuzzChoice choice = fuzz_choice(data, size);
  const std::string_view node_name = choice.pick % 2 == 0 ? "doors:door_wood_a" : "doors:door_wood_b";
  const std::optional<int> state = stored_door_state(choice.rest, node_name);
  if (state && (*state < 0 || *state > 3)) std::abort();
  if (!state) return 0;

  // Every state turns a door that faces along one of the four horizontal directions, and no other.
  const int facing = choice.pick % 8;
  const std::optional<DoorLook> look = door_transform(*state ^ 1, facing);
  if (look.has_value() != (facing < 4)) std::abort();
  if (look && (look->facing < 0 || look->facing > 3)) std::abort();
  return 0;
}
