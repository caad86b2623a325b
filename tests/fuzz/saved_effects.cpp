// The world file in which the player effects that wait for their players' next login are kept.

#include "mods/player/playereffects/saved_effects.hpp"

#include <cstdlib>

#include "builtin/game.hpp"
#include "platform/storage/world_files.hpp"
#include "support/errors.hpp"
#include "tests/fuzz/fuzz_game.hpp"

namespace terravox {
namespace {

constexpr std::string_view file_name = "playereffects";

std::string stored_file() {
  return fuzz_game().world_files.read_world_file(file_name).bytes;
}

/// What was read is written, and that file reads back and writes as the same.
void check_file(std::string_view text) {
  Game& game = fuzz_game();
  if (game.world_files.write_world_file(file_name, text)) std::abort();
  SavedEffects saved;
  try {
    saved = read_saved_effects(game);
  } catch (const StorageError&) {
    return;
  }
  if (!write_saved_effects(game, saved)) std::abort();
  const std::string written = stored_file();
  if (!write_saved_effects(game, read_saved_effects(game)) || stored_file() != written) std::abort();
}

}  // namespace
}  // namespace terravox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  terravox::check_file(terravox::fuzz_text(data, size));
  return 0;
}
