#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/geometry/node_pos.hpp"
#include "support/prefetch.hpp"
#include "support/random.hpp"

namespace terravox {

/// The latest change to the cells of a grid that share each entry of a small table. An entry no later than a count
/// tells in one read that none of its cells changed after it, where finding a cell in the grid takes two. The entries
/// of each group of 2 by 2 by 2 cells lie in one cache line, so that the cells around a place take a line or two.
class ChangeStamps {
 public:
  /// After `make_room_for`, which every cell's first stamp follows.
  void stamp(NodePos cell, std::uint64_t now) { entry_of(cell) = now; }

  /// False also when the entry only says that another cell of the same entry changed.
  bool is_unchanged_since(NodePos cell, std::uint64_t since) const {
    return !groups_.empty() && entry_of(cell) <= since;
  }

  void prefetch(NodePos cell) const {
    if (!groups_.empty()) prefetch_memory(&entry_of(cell));
  }

  /// Keeps four entries for each cell, so that a cell seldom shares one with a cell in which something has just moved.
  /// A new table takes the count `now` in every entry, which is no earlier than any change before it.
  void make_room_for(std::size_t cells, std::uint64_t now) {
    constexpr std::size_t entries_per_cell = 4;
    constexpr std::size_t least_groups = 128;
    const std::size_t groups = std::bit_ceil(std::max(cells * entries_per_cell / cells_per_group, least_groups));
    if (groups <= groups_.size()) return;
    Group filled;
    filled.stamps.fill(now);
    groups_.assign(groups, filled);
  }

 private:
  static constexpr std::size_t cells_per_group = 8;

  struct alignas(64) Group {
    std::array<std::uint64_t, cells_per_group> stamps;
  };

  std::uint64_t& entry_of(NodePos cell) { return groups_[group_of(cell)].stamps[place_in_group(cell)]; }
  const std::uint64_t& entry_of(NodePos cell) const { return groups_[group_of(cell)].stamps[place_in_group(cell)]; }

  std::size_t group_of(NodePos cell) const {
    return scramble(position_key({cell.x >> 1, cell.y >> 1, cell.z >> 1})) & (groups_.size() - 1);
  }

  static std::size_t place_in_group(NodePos cell) { return (cell.x & 1) | (cell.y & 1) << 1 | (cell.z & 1) << 2; }

  std::vector<Group> groups_;
};

}  // namespace terravox
