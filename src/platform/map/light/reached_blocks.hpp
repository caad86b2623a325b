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

  static constexpr ReachedCell of(int slot, int index) {
    return ReachedCell(static_cast<std::uint32_t>(slot) << index_bits | static_cast<std::uint32_t>(index));
  }

  constexpr int slot() const { return static_cast<int>(bits_ >> index_bits); }
  constexpr int index() const { return static_cast<int>(bits_ & (nodes_per_block - 1)); }

 private:
  constexpr explicit ReachedCell(std::uint32_t bits) : bits_(bits) {}

  std::uint32_t bits_;
};

/// Where a neighbour lies: sunlight passes only to the one below.
enum class NeighborSide { below, above, beside };

/// The loaded blocks that a round of light has reached, with what a walk through their cells needs at hand: where each
/// block keeps its cells, the kinds of light of the node types, and each block's neighbours once they have been found,
/// so that a step from one block into the next costs an index rather than a lookup in the map.
class ReachedBlocks {
 public:
  explicit ReachedBlocks(const Map& map) : map_(map) {}

  /// Forgets every block, before a round: blocks may be loaded, unloaded and changed between rounds. With a list for
  /// them, the blocks that the round changes are put on it in the order in which they change, rather than marked,
  /// for a round that runs beside others and may not touch what they share.
  void begin(const ItemTable& items, std::vector<MapBlock*>* changed_blocks = nullptr);

  ReachedCell enter(CellCursor cursor) { return ReachedCell::of(slot_of(cursor.block), cursor.index); }
  CellCursor cursor(ReachedCell place) const { return {slots_[place.slot()].block, place.index()}; }

  NodeCell cell(ReachedCell place) const {
    const Slot& slot = slots_[place.slot()];
    return slot.cells[place.index() & slot.index_mask];
  }
  LightByte light(ReachedCell place) const { return LightByte{cell(place).param1}; }
  LightKind kind(ReachedCell place) const { return kind_of(cell(place)); }
  LightKind kind_of(NodeCell cell) const { return kind_of_content_[cell.content]; }
  BlockPos block_pos(ReachedCell place) const { return slots_[place.slot()].block->pos; }

  /// Writes only a light that differs, and marks the block as changed either way.
  void store_light(ReachedCell place, LightByte light) {
    if (cell(place).param1 != light.bits) {
      write_light(place, light);
      return;
    }
    Slot& slot = slots_[place.slot()];
    if (!slot.is_marked) [[unlikely]]
      mark(slot);
  }

  /// For a light that differs from the stored one. The block is marked as changed when its cells become writable.
  void write_light(ReachedCell place, LightByte light) {
    Slot& slot = slots_[place.slot()];
    if (!slot.writable_cells) [[unlikely]]
      make_writable(slot);
    slot.writable_cells[place.index()].param1 = static_cast<std::uint8_t>(light.bits);
  }

  /// Asks for the cells that a walk from this cell reads after it: those above, below and beside it in its block lie
  /// in other cache lines.
  void prefetch_around(ReachedCell place) const {
    constexpr int row = cell_index({0, 1, 0});
    constexpr int layer = cell_index({0, 0, 1});
    const Slot& slot = slots_[place.slot()];
    const int index = place.index();
    prefetch_memory(&slot.cells[(index + row) & slot.index_mask]);
    prefetch_memory(&slot.cells[(index - row) & slot.index_mask]);
    prefetch_memory(&slot.cells[(index + layer) & slot.index_mask]);
    prefetch_memory(&slot.cells[(index - layer) & slot.index_mask]);
  }

  /// Calls `visit(neighbor, cell, side)` for each loaded neighbour, below, above, then along x and along z, with the
  /// cell as it is then. Those in the same block are read from it without looking it up again. Mark the visitor
  /// always_inline: called six times a node, it costs more than the lookups saved.
  template <typename Visit>
  [[gnu::always_inline]] void for_each_neighbor(ReachedCell place, Visit visit) {
    const Slot* slot = &slots_[place.slot()];
    visit_neighbor<0, -1, 0, NeighborSide::below>(slot, place, visit);
    visit_neighbor<0, 1, 0, NeighborSide::above>(slot, place, visit);
    visit_neighbor<-1, 0, 0, NeighborSide::beside>(slot, place, visit);
    visit_neighbor<1, 0, 0, NeighborSide::beside>(slot, place, visit);
    visit_neighbor<0, 0, -1, NeighborSide::beside>(slot, place, visit);
    visit_neighbor<0, 0, 1, NeighborSide::beside>(slot, place, visit);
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

  /// One node away along an axis: within the block an index, across its border the neighbour once found.
  template <int x, int y, int z, NeighborSide side>
  [[gnu::always_inline]] void visit_neighbor(const Slot*& slot, ReachedCell place, auto& visit) {
    constexpr int stride = cell_index({x * x, y * y, z * z});
    constexpr int axis_bits = stride * (block_edge - 1);
    constexpr bool is_forward = x + y + z > 0;
    constexpr int direction = (y != 0 ? 0 : x != 0 ? 2 : 4) + (is_forward ? 0 : 1);

    const int index = place.index();
    const bool is_at_border = (index & axis_bits) == (is_forward ? axis_bits : 0);
    if (!is_at_border) [[likely]] {
      const int next = index + (is_forward ? stride : -stride);
      visit(ReachedCell::of(place.slot(), next), slot->cells[next & slot->index_mask], side);
      return;
    }

    int across = slot->neighbors[direction];
    if (across == unresolved) [[unlikely]] {
      across = resolve_neighbor(place.slot(), direction, {x, y, z});
      // The new slot may have moved them all.
      slot = &slots_[place.slot()];
    }
    if (across == unloaded) return;
    const Slot& next_slot = slots_[across];
    const int next = index ^ axis_bits;
    visit(ReachedCell::of(across, next), next_slot.cells[next & next_slot.index_mask], side);
  }

  int slot_of(MapBlock* block);
  int resolve_neighbor(int slot, int direction, NodePos offset);
  void make_writable(Slot& slot);
  void mark(Slot& slot);
  void refresh_kinds(const ItemTable& items);

  const Map& map_;
  std::vector<Slot> slots_;
  tsl::robin_map<const MapBlock*, int> slot_by_block_;
  std::vector<MapBlock*>* changed_blocks_ = nullptr;

  /// By content id, as of the revisions of the item table.
  std::vector<LightKind> kind_of_content_;
  std::uint64_t kinds_revision_ = 0;
  std::uint64_t kinds_alias_revision_ = 0;
};

}  // namespace terravox
