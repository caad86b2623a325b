#pragma once

#include <concepts>
#include <cstdint>

#include <tsl/robin_map.h>

#include "platform/objects/object_record.hpp"
#include "support/node_area.hpp"
#include "support/random.hpp"

namespace terravox {

/// Objects by position, in cubic cells whose edge is 2 to the power of `edge_bits` nodes. A cell's objects are chained
/// through their own `link`, so moving between cells allocates nothing.
template <int edge_bits, GridLink ObjectRecord::*link>
class ObjectGrid {
 public:
  static NodePos cell_of(Vec3 position) {
    const NodePos node = nearest_node(position);
    return {node.x >> edge_bits, node.y >> edge_bits, node.z >> edge_bits};
  }

  static NodeArea cells_of(const Box& region) { return {cell_of(region.min), cell_of(region.max)}; }

  void insert(ObjectRecord& object) {
    const NodePos cell = cell_of(object.position);
    ObjectRecord*& first = first_in_cell_[position_key(cell)];
    object.*link = {.cell = cell, .next = first};
    if (first) (first->*link).previous = &object;
    first = &object;
  }

  void erase(ObjectRecord& object) {
    const auto [cell, previous, next] = object.*link;
    if (next) (next->*link).previous = previous;
    if (previous) {
      (previous->*link).next = next;
    } else if (next) {
      first_in_cell_[position_key(cell)] = next;
    } else {
      first_in_cell_.erase(position_key(cell));
    }
  }

  /// After its position has changed.
  void update(ObjectRecord& object) {
    if (cell_of(object.position) == (object.*link).cell) return;
    erase(object);
    insert(object);
  }

  void for_each_in(const NodeArea& cells, std::invocable<const ObjectRecord&> auto visit) const {
    cells.for_each([&](NodePos cell) {
      const auto found = first_in_cell_.find(position_key(cell));
      if (found == first_in_cell_.end()) return;
      for (const ObjectRecord* object = found->second; object; object = (object->*link).next) visit(*object);
    });
  }

 private:
  struct KeyHash {
    std::size_t operator()(std::uint64_t key) const { return scramble(key); }
  };

  tsl::robin_map<std::uint64_t, ObjectRecord*, KeyHash> first_in_cell_;
};

}  // namespace terravox
