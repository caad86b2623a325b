// The list of village centres that the village generator keeps in its mod storage.

#include "mods/creatures/villages/village_records.hpp"

#include <cstdlib>

#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// Whatever was read is written and read back as the same.
void check_centres(std::string_view stored) {
  const VillageCentres centres = read_village_centres(stored);
  if (read_village_centres(write_village_centres(centres)) != centres) std::abort();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  terravox::check_centres(terravox::fuzz_text(data, size));
  return 0;
}
