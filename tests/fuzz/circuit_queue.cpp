// The circuit's pending actions as the world stores them at shutdown. Whatever is read runs without harm.

#include <cstdlib>

#include "mods/mechanisms/voltic/saved_actions.hpp"
#include "mods/mechanisms/voltic/voltic.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

/// What was read is written and read back as the same, and then run.
void check_actions(std::string_view stored) {
  const SavedActions saved = parse_saved_actions(stored);
  const std::string written = serialize_saved_actions(saved.actions);
  const SavedActions again = parse_saved_actions(written);
  if (again.dropped != 0 || serialize_saved_actions(again.actions) != written) std::abort();

  for (const CircuitAction& action : saved.actions) fuzz_mod<Voltic>().queue.execute(action);
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace terravox;
  const std::string_view text = fuzz_text(data, size);
  fuzz_guarded([&] { check_actions(text); });
  return 0;
}
