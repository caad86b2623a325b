// The respawn points of the beds, as the world keeps them in a file.

#include <cstdlib>

#include "mods/building/beds/spawn_file.hpp"
#include "tests/fuzz/fuzz_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const std::string written = write_spawn_file(read_spawn_file(fuzz_text(data, size)).points);
  const SpawnFileReading again = read_spawn_file(written);
  // What was written reads back whole, and writes as the same text.
  if (!again.damaged_lines.empty() || write_spawn_file(again.points) != written) std::abort();
  return 0;
}
