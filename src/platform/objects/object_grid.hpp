#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

#include <tsl/robin_map.h>

#include "platform/objects/change_stamps.hpp"
#include "platform/objects/object_record.hpp"
#include "support/geometry/node_area.hpp"
#include "support/random.hpp"

namespace terravox {

/// What some cells of a grid have seen: the latest change in any of them, and how many hold an object. Once it is
/// taken, any object that comes, goes or changes there alters it, even one that leaves its cell empty.
struct GridChanges {
  std::uint64_t latest = 0;
  int occupied = 0;

  friend bool operator==(const GridChanges&, const GridChanges&) = default;
};

/// What an `ObjectGrid` keeps beyond its cells' objects, each for the searches that pay for it.
struct GridBookkeeping {
  /// Each cell keeps when an object last came, went or changed in it, so that a search that found nothing need not
  /// be made again while its cells have not changed. Without this a cell counts only comings and goings.
  bool stamps_moves = false;
  /// Each cell keeps which of the 26 around it hold an object, so that a search around a resident finds the empty ones
  /// among them without a lookup. That pays where searches around residents are many and cells come and go seldom, as
  /// with the bodies that look for each other in every stride.
  bool knows_neighbours = false;
  /// The changes are kept also in a small table by the cells' places, so that asking whether cells changed after a
  /// count seldom looks them up: dropped items lying still ask that in every step.
  bool stamps_by_cell = false;
};

/// Objects by position, in cubic cells whose edge is 2 to the power of `edge_bits` nodes. A cell's objects are chained
/// through their own `link`, so moving between cells allocates nothing.
template <int edge_bits, GridLink ObjectRecord::*link, GridBookkeeping bookkeeping = GridBookkeeping{}>
class ObjectGrid {
 public:
  static NodePos cell_of(Vec3 position) {
    const NodePos node = nearest_node(position);
    return {node.x >> edge_bits, node.y >> edge_bits, node.z >> edge_bits};
  }

  static NodeArea cells_of(const Box& region) { return {cell_of(region.min), cell_of(region.max)}; }

  void insert(ObjectRecord& object, std::uint64_t now) {
    const NodePos pos = cell_of(object.position);
    const std::uint32_t slot = slot_of(pos);
    if constexpr (bookkeeping.knows_neighbours) {
      if (cells_[slot].count == 0) link_neighbours(pos, slot);
    }
    Cell& cell = cells_[slot];
    object.*link = {.next = cell.first, .cell = pos, .slot = slot};
    if (cell.first) (cell.first->*link).previous = &object;
    cell.first = &object;
    ++cell.count;
    cell.changed_at = now;
    if constexpr (bookkeeping.stamps_by_cell) {
      cell_stamps_.make_room_for(cells_.size(), now);
      cell_stamps_.stamp(pos, now);
    }
  }

  void erase(ObjectRecord& object, std::uint64_t now) {
    const GridLink& place = object.*link;
    Cell& cell = cells_[place.slot];
    if (place.next) (place.next->*link).previous = place.previous;
    if (place.previous) {
      (place.previous->*link).next = place.next;
    } else {
      cell.first = place.next;
    }
    --cell.count;
    cell.changed_at = now;
    if constexpr (bookkeeping.stamps_by_cell) cell_stamps_.stamp(place.cell, now);
    if (!cell.first) free_slot(place);
  }

  /// After its position has changed.
  void update(ObjectRecord& object, std::uint64_t now) {
    if (cell_of(object.position) != (object.*link).cell) {
      erase(object, now);
      insert(object, now);
    } else if constexpr (bookkeeping.stamps_moves) {
      touch(object, now);
    }
  }

  /// After something about the object that searches look at has changed.
  void touch(const ObjectRecord& object, std::uint64_t now) {
    cells_[(object.*link).slot].changed_at = now;
    if constexpr (bookkeeping.stamps_by_cell) cell_stamps_.stamp((object.*link).cell, now);
  }

  /// Whether an object came, went or changed in any of the cells after the count `since`, told of the cells that still
  /// hold an object: one left empty is not. Only a cell whose entry among the stamps is later is looked up.
  bool has_changed_since(const NodeArea& cells, std::uint64_t since) const requires(bookkeeping.stamps_by_cell) {
    bool has_changed = false;
    cells.for_each([&](NodePos pos) {
      if (has_changed || cell_stamps_.is_unchanged_since(pos, since)) return;
      const Cell* cell = find_cell(pos, nullptr);
      has_changed = cell && cell->changed_at > since;
    });
    return has_changed;
  }

  /// The cell of the resident, if given, costs no lookup.
  GridChanges changes_in(const NodeArea& cells, const ObjectRecord* resident) const {
    GridChanges changes;
    cells.for_each([&](NodePos pos) {
      const Cell* cell = find_cell(pos, resident);
      if (!cell) return;
      changes.latest = std::max(changes.latest, cell->changed_at);
      ++changes.occupied;
    });
    return changes;
  }

  /// The cell of the resident, if given, costs no lookup.
  void for_each_in(const NodeArea& cells, const ObjectRecord* resident,
                   std::invocable<const ObjectRecord&> auto visit) const {
    cells.for_each([&](NodePos pos) {
      const Cell* cell = find_cell(pos, resident);
      if (!cell) return;
      for (const ObjectRecord* object = cell->first; object; object = (object->*link).next) visit(*object);
    });
  }

  void for_each_in(const NodeArea& cells, std::invocable<const ObjectRecord&> auto visit) const {
    for_each_in(cells, nullptr, visit);
  }

  /// Asks for the stamps of the object's cell and of those that share its group, which `has_changed_since` reads. The
  /// cell is worked out from the position, at the front of the record, rather than read from the link.
  void prefetch_stamps(const ObjectRecord& object) const requires(bookkeeping.stamps_by_cell) {
    cell_stamps_.prefetch(cell_of(object.position));
  }

  /// Without reading their records.
  int count_in(NodePos pos) const {
    const Cell* cell = find_cell(pos, nullptr);
    return cell ? cell->count : 0;
  }

 private:
  struct Cell {
    ObjectRecord* first = nullptr;
    std::uint64_t changed_at = 0;
    int count = 0;
    /// A bit for each cell around this one that holds an object, by `neighbour_bit`.
    std::uint32_t occupied_around = 0;
  };

  /// The bit of a cell within one cell of another along every axis, by its offset from that one; nothing for the cell
  /// itself and for those further away.
  static std::optional<std::uint32_t> neighbour_bit(NodePos offset) {
    const auto is_near = [](int coordinate) { return coordinate >= -1 && coordinate <= 1; };
    if (!is_near(offset.x) || !is_near(offset.y) || !is_near(offset.z) || offset == NodePos{}) return std::nullopt;
    return std::uint32_t{1} << ((offset.x + 1) + 3 * (offset.y + 1) + 9 * (offset.z + 1));
  }

  /// Visits the cells around one that hold an object, with the offset of each.
  void for_each_neighbour(NodePos pos, std::invocable<Cell&, NodePos> auto visit) {
    NodeArea::around({}, 1).for_each([&](NodePos offset) {
      if (offset == NodePos{}) return;
      const auto found = slots_.find(position_key(pos + offset));
      if (found != slots_.end()) visit(cells_[found->second], offset);
    });
  }

  /// A cell that has just taken its first object, and the cells around it, learn of each other.
  void link_neighbours(NodePos pos, std::uint32_t slot) {
    std::uint32_t occupied = 0;
    for_each_neighbour(pos, [&](Cell& neighbour, NodePos offset) {
      occupied |= *neighbour_bit(offset);
      neighbour.occupied_around |= *neighbour_bit(-offset);
    });
    cells_[slot].occupied_around = occupied;
  }

  /// False for a cell around the resident's that holds nothing.
  bool may_be_occupied(NodePos pos, const ObjectRecord& resident) const {
    const GridLink& home = resident.*link;
    const std::optional<std::uint32_t> bit = neighbour_bit(pos - home.cell);
    return !bit || (cells_[home.slot].occupied_around & *bit) != 0;
  }

  /// A cell that has just lost its last object.
  void unlink_neighbours(NodePos pos) {
    for_each_neighbour(pos,
                       [](Cell& neighbour, NodePos offset) { neighbour.occupied_around &= ~*neighbour_bit(-offset); });
  }

  struct KeyHash {
    std::size_t operator()(std::uint64_t key) const { return scramble(key); }
  };

  /// Null for a cell that holds nothing.
  const Cell* find_cell(NodePos pos, const ObjectRecord* resident) const {
    if (resident && pos == (resident->*link).cell) return &cells_[(resident->*link).slot];
    if constexpr (bookkeeping.knows_neighbours) {
      if (resident && !may_be_occupied(pos, *resident)) return nullptr;
    }
    const auto found = slots_.find(position_key(pos));
    return found == slots_.end() ? nullptr : &cells_[found->second];
  }

  std::uint32_t slot_of(NodePos pos) {
    const auto [found, is_new] = slots_.try_emplace(position_key(pos), 0);
    if (!is_new) return found->second;

    std::uint32_t slot = static_cast<std::uint32_t>(cells_.size());
    if (free_slots_.empty()) {
      cells_.emplace_back();
    } else {
      slot = free_slots_.back();
      free_slots_.pop_back();
    }
    found.value() = slot;
    return slot;
  }

  void free_slot(const GridLink& place) {
    slots_.erase(position_key(place.cell));
    if constexpr (bookkeeping.knows_neighbours) unlink_neighbours(place.cell);
    free_slots_.push_back(place.slot);
  }

  tsl::robin_map<std::uint64_t, std::uint32_t, KeyHash> slots_;
  std::vector<Cell> cells_;
  std::vector<std::uint32_t> free_slots_;
  /// Empty unless the grid `stamps_by_cell` among its bookkeeping.
  ChangeStamps cell_stamps_;
};

}  // namespace terravox
