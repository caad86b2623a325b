#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/geometry/vec3.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// Where each player comes back to life, by name.
using SpawnPoints = NameMap<Vec3>;

/// What could be read of the respawn file: the good lines, and the numbers (from 1) of those that were not.
struct SpawnFileReading {
  SpawnPoints points;
  std::vector<int> damaged_lines;
};

/// A line per player: the three coordinates with one decimal each and the name, all separated by blanks.
std::string write_spawn_file(const SpawnPoints& points);

/// A damaged line is passed over, so that one bad line costs only its own point and not those after it.
SpawnFileReading read_spawn_file(std::string_view text);

}  // namespace terravox
