#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.hpp"

namespace terravox {

/// The values of "mg_name".
inline constexpr std::string_view continents_generator = "continents";
inline constexpr std::string_view simple_generator = "v6";
inline constexpr std::string_view flat_generator = "flat";

/// Fixed when a world is created.
struct MapGeneratorParams {
  std::uint64_t seed = 0;
  std::string mg_name{continents_generator};
  /// A chunk's edge in blocks.
  int chunksize = 5;
  int water_level = 1;
};

/// Reads the world's parameters, or takes those of a new world from the settings and stores them.
/// Throws `StorageError` for a generator or a chunk size that does not exist.
MapGeneratorParams open_generator_params(WorldStore& store, const Settings& settings, std::uint64_t seed_for_new_world);

}  // namespace terravox
