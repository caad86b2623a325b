#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <tsl/robin_map.h>

#include "platform/map/light/light_byte.hpp"
#include "platform/map/map_block.hpp"
#include "platform/platform.hpp"
#include "support/prefetch.hpp"

namespace terravox {

class ItemTable;

/// A cell of a loaded block.
struct CellCursor {
  MapBlock* block = nullptr;
  int index = 0;

  NodeCell cell() const { return block->cells.at(index); }
};

/// A cell that a round of light has reached: the number of its block in that round, and its index in the block.
class ReachedCell {
 public:
  static constexpr int index_bits = 12;
  static_assert(nodes_per_block == 1 << index_bits);

  /// Where a step left the loaded blocks.
  static constexpr ReachedCell nowhere() { return ReachedCell(~0U); }
  static constexpr ReachedCell of(int slot, int index) {
    return ReachedCell(static_cast<std::uint32_t>(slot) << index_bits | static_cast<std::uint32_t>(index));
  }

  constexpr int slot() const { return static_cast<int>(bits_ >> index_bits); }
  constexpr int index() const { return static_cast<int>(bits_ & (nodes_per_block - 1)); }
  constexpr bool is_loaded() const { return bits_ != ~0U; }

 private:
  constexpr explicit ReachedCell(std::uint32_t bits) : bits_(bits) {}

  std::uint32_t bits_;
};

/// The loaded blocks that a round of light has reached, with what a walk through their cells needs at hand: where each
/// block keeps its cells, the kinds of light of the node types, and each block's neighbours once they have been found,
/// so that a step from one block into the next costs an index rather than a lookup in the map.
class ReachedBlocks {
 public:
  explicit ReachedBlocks(const Map& map) : map_(map) {}

  /// Forgets every block, before a round: blocks may be loaded, unloaded and changed between rounds.
  void begin(const ItemTable& items);

  ReachedCell enter(CellCursor cursor) { return ReachedCell::of(slot_of(cursor.block), cursor.index); }

  LightByte light(ReachedCell place) const { return LightByte{cell(place).param1}; }
  LightKind kind(ReachedCell place) const { return kind_of_content_[cell(place).content]; }
  BlockPos block_pos(ReachedCell place) const { return slots_[place.slot()].block->pos; }

  /// Writes only a light that differs, and marks the block as changed either way.
  void store_light(ReachedCell place, LightByte light) {
    Slot& slot = slots_[place.slot()];
    if (slot.cells[place.index() & slot.index_mask].param1 != light.bits) {
      if (!slot.writable_cells) [[unlikely]]
        make_writable(slot);
      slot.writable_cells[place.index()].param1 = static_cast<std::uint8_t>(light.bits);
    }
    if (!slot.is_marked) [[unlikely]] {
      slot.block->changes.mark_nodes();
      slot.is_marked = true;
    }
  }

  /// Asks for the cells that a walk from this cell reads after it: those above, below and beside it in its block lie
  /// in other cache lines.
  void prefetch_around(ReachedCell place) const {
    const Slot& slot = slots_[place.slot()];
    for (const int offset : {cell_index({0, 1, 0}), cell_index({0, 0, 1})}) {
      prefetch_memory(&slot.cells[(place.index() + offset) & slot.index_mask]);
      prefetch_memory(&slot.cells[(place.index() - offset) & slot.index_mask]);
    }
  }

  /// The neighbour one node away along an axis; `nowhere` when its block is not loaded.
  template <int x, int y, int z>
  ReachedCell step(ReachedCell place) {
    constexpr int stride = cell_index({x * x, y * y, z * z});
    constexpr int axis_bits = stride * (block_edge - 1);
    constexpr bool is_forward = x + y + z > 0;
    constexpr int direction = (y != 0 ? 0 : x != 0 ? 2 : 4) + (is_forward ? 0 : 1);

    const int index = place.index();
    const bool is_at_border = (index & axis_bits) == (is_forward ? axis_bits : 0);
    if (!is_at_border) [[likely]]
      return ReachedCell::of(place.slot(), index + (is_forward ? stride : -stride));

    int next = slots_[place.slot()].neighbors[direction];
    if (next == unresolved) [[unlikely]]
      next = resolve_neighbor(place.slot(), direction, {x, y, z});
    return next == unloaded ? ReachedCell::nowhere() : ReachedCell::of(next, index ^ axis_bits);
  }

 private:
  static constexpr int unresolved = -1;
  static constexpr int unloaded = -2;

  struct Slot {
    MapBlock* block = nullptr;
    /// The block's cells as they are read: a uniform block has one, which the mask keeps every index to.
    const NodeCell* cells = nullptr;
    int index_mask = 0;
    /// The same cells once the round has written to them; null until then.
    NodeCell* writable_cells = nullptr;
    bool is_marked = false;
    /// Slot numbers in the order of `face_offsets`, so that opposite directions differ in the lowest bit.
    std::array<int, 6> neighbors{unresolved, unresolved, unresolved, unresolved, unresolved, unresolved};
  };

  NodeCell cell(ReachedCell place) const {
    const Slot& slot = slots_[place.slot()];
    return slot.cells[place.index() & slot.index_mask];
  }

  int slot_of(MapBlock* block);
  int resolve_neighbor(int slot, int direction, NodePos offset);
  static void make_writable(Slot& slot);
  void refresh_kinds(const ItemTable& items);

  const Map& map_;
  std::vector<Slot> slots_;
  tsl::robin_map<const MapBlock*, int> slot_by_block_;

  /// By content id, as of the revisions of the item table.
  std::vector<LightKind> kind_of_content_;
  std::uint64_t kinds_revision_ = 0;
  std::uint64_t kinds_alias_revision_ = 0;
};

}  // namespace terravox
