#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "builtin/game.hpp"

namespace terravox {

/// The whole game with every mod, on a flat world in memory, made once for all the inputs of a fuzz run.
/// Its log is dropped: a reader's warnings are no fault.
Game& fuzz_game();

/// The input as text.
inline std::string_view fuzz_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace terravox
