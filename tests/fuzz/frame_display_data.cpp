// The data that an item frame's display keeps with its map block: the name of the item that it shows.

#include <cstdlib>

#include "mods/building/itemframes/display_data.hpp"
#include "tests/fuzz/fuzz_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  // Whatever was read is written and read back as the same.
  const std::optional<std::string> shown = read_display_data(fuzz_text(data, size));
  const std::string written = write_display_data(shown);
  if (write_display_data(read_display_data(written)) != written) std::abort();
  return 0;
}
