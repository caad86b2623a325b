#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "builtin/game.hpp"
#include "builtin/game_host.hpp"
#include "platform/players/client.hpp"
#include "support/function_ref.hpp"

namespace terravox {

/// The folder of the mods' data.
std::filesystem::path fuzz_data_folder();

/// The whole game with every mod, on a flat world in memory, made once for all the inputs of a fuzz run.
/// Its log is dropped: a reader's warnings are no fault.
GameHost& fuzz_host();
Game& fuzz_game();

/// One of the fuzz game's loaded mods. A mod opens its world store once, so a second one of its kind cannot be made.
template <typename Mod>
Mod& fuzz_mod() {
  Mod* mod = fuzz_host().mods().find<Mod>();
  if (!mod) std::abort();
  return *mod;
}

/// Runs requests and steps as the console does. A handler that throws is a fault, so it aborts.
void fuzz_guarded(FunctionRef<void()> work);

/// A player who stays online in the fuzz game, so that the land around them is active.
Client& fuzz_player();
/// Alive again, and where they joined, however the last input left them.
void fuzz_player_comes_back();

/// The input as text.
inline std::string_view fuzz_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// An input whose first byte picks one of several ways in, and whose rest is the text to read.
struct FuzzChoice {
  std::uint8_t pick = 0;
  std::string_view rest;

  /// One of `count` choices.
  std::size_t of(std::size_t count) const { return pick % count; }
};

inline FuzzChoice fuzz_choice(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  return {data[0], fuzz_text(data + 1, size - 1)};
}

/// An input whose first line names the way in, and whose rest is the text to read.
struct FuzzHeading {
  std::string_view first_line;
  std::string_view rest;
};

inline FuzzHeading fuzz_heading(std::string_view text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), text.substr(end + 1)};
}

/// A folder of this process's own, which goes when the process ends.
const std::filesystem::path& fuzz_folder();

/// Writes the text to a file of that name in `fuzz_folder`, and gives its path.
std::filesystem::path fuzz_file(std::string_view name, std::string_view text);

}  // namespace terravox
