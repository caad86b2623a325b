#pragma once

#include <algorithm>
#include <cstdint>

#include "support/geometry/node_area.hpp"
#include "support/random.hpp"
#include "support/text/numbers.hpp"

namespace terravox {

/// Unlike `std::lerp` it has no branches, and gives the same bits with every standard library.
constexpr double blend(double from, double to, double weight) {
  return from + (to - from) * weight;
}

/// Rises without a kink from 0 at `low` to 1 at `high`.
constexpr double smooth_step(double low, double high, double value) {
  const double part = std::clamp((value - low) / (high - low), 0.0, 1.0);
  return part * part * (3 - 2 * part);
}

/// The cells of a grid with this edge that the area touches, in grid coordinates.
constexpr NodeArea grid_cells_of(const NodeArea& area, int edge) {
  const auto cell_of = [edge](NodePos pos) {
    return NodePos{floor_div(pos.x, edge), floor_div(pos.y, edge), floor_div(pos.z, edge)};
  };
  return {cell_of(area.min), cell_of(area.max)};
}

constexpr NodeArea grid_cell_area(NodePos cell, int edge) {
  return {cell * edge, cell * edge + NodePos{edge - 1, edge - 1, edge - 1}};
}

/// What draws by position. Each has seeds of its own, so that no two make the same draws.
enum class Feature : std::uint64_t { climate = 1, lava_lake, ore, dungeon, decoration };

constexpr std::uint64_t feature_seed(std::uint64_t world_seed, Feature feature, std::uint64_t index = 0) {
  return scramble(scramble(scramble(world_seed) + static_cast<std::uint64_t>(feature)) + index);
}

/// The same draws for every chunk that asks about the position: how things cross borders without a seam.
constexpr SeededRandom random_at(std::uint64_t seed, NodePos pos) {
  return SeededRandom(seed ^ position_key(pos));
}

constexpr NodePos random_position_in(const NodeArea& area, SeededRandom& random) {
  const int x = random.random_int_between(area.min.x, area.max.x);
  const int y = random.random_int_between(area.min.y, area.max.y);
  const int z = random.random_int_between(area.min.z, area.max.z);
  return {x, y, z};
}

}  // namespace terravox
