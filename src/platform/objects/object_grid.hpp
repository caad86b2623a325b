#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

#include <tsl/robin_map.h>

#include "platform/objects/object_record.hpp"
#include "support/node_area.hpp"
#include "support/random.hpp"

namespace terravox {

/// Objects by position, in cubic cells whose edge is 2 to the power of `edge_bits` nodes. A cell's objects are chained
/// through their own `link`, so moving between cells allocates nothing.
///
/// Each cell keeps when an object last came, went or changed in it, so that a search that found nothing need not be
/// made again while its cells have not changed. A grid that does not `stamps_moves` counts only comings and goings.
template <int edge_bits, GridLink ObjectRecord::*link, bool stamps_moves>
class ObjectGrid {
 public:
  static NodePos cell_of(Vec3 position) {
    const NodePos node = nearest_node(position);
    return {node.x >> edge_bits, node.y >> edge_bits, node.z >> edge_bits};
  }

  static NodeArea cells_of(const Box& region) { return {cell_of(region.min), cell_of(region.max)}; }

  void insert(ObjectRecord& object, std::uint64_t now) {
    const NodePos cell = cell_of(object.position);
    Cell& entry = cells_[position_key(cell)];
    object.*link = {.cell = cell, .next = entry.first};
    if (entry.first) (entry.first->*link).previous = &object;
    entry.first = &object;
    entry.changed_at = now;
  }

  void erase(ObjectRecord& object, std::uint64_t now) {
    const auto [cell, previous, next] = object.*link;
    if (next) (next->*link).previous = previous;
    if (previous) {
      (previous->*link).next = next;
      cells_[position_key(cell)].changed_at = now;
    } else if (next) {
      cells_[position_key(cell)] = {next, now};
    } else {
      cells_.erase(position_key(cell));
    }
  }

  /// After its position has changed.
  void update(ObjectRecord& object, std::uint64_t now) {
    if (cell_of(object.position) != (object.*link).cell) {
      erase(object, now);
      insert(object, now);
    } else if constexpr (stamps_moves) {
      touch(object, now);
    }
  }

  /// After something about the object that searches look at has changed.
  void touch(const ObjectRecord& object, std::uint64_t now) {
    cells_[position_key((object.*link).cell)].changed_at = now;
  }

  /// The latest change in any of the cells; 0 when they are empty.
  std::uint64_t last_change_in(const NodeArea& cells) const {
    std::uint64_t latest = 0;
    cells.for_each([&](NodePos cell) {
      const auto found = cells_.find(position_key(cell));
      if (found != cells_.end()) latest = std::max(latest, found->second.changed_at);
    });
    return latest;
  }

  void for_each_in(const NodeArea& cells, std::invocable<const ObjectRecord&> auto visit) const {
    cells.for_each([&](NodePos cell) {
      const auto found = cells_.find(position_key(cell));
      if (found == cells_.end()) return;
      for (const ObjectRecord* object = found->second.first; object; object = (object->*link).next) visit(*object);
    });
  }

 private:
  struct Cell {
    ObjectRecord* first = nullptr;
    std::uint64_t changed_at = 0;
  };

  struct KeyHash {
    std::size_t operator()(std::uint64_t key) const { return scramble(key); }
  };

  tsl::robin_map<std::uint64_t, Cell, KeyHash> cells_;
};

}  // namespace terravox
