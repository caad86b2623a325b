#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <vector>

#include <tsl/robin_map.h>

#include "platform/objects/object_record.hpp"
#include "support/geometry/node_area.hpp"
#include "support/random.hpp"

namespace terravox {

/// Objects by position, in cubic cells whose edge is 2 to the power of `edge_bits` nodes. A cell's objects are chained
/// through their own `link`, so moving between cells allocates nothing.
///
/// Each cell keeps when an object last came, went or changed in it, so that a search that found nothing need not be
/// made again while its cells have not changed; an empty cell counts as unchanged. A grid that does not
/// `stamps_moves` counts only comings and goings.
///
/// The cells lie in patches of 4 by 4 by 4, each found through one hash lookup and then by its index. A search around
/// an object mostly stays in one or two patches, so its cost does not grow with the table, however many objects the
/// world holds elsewhere.
template <int edge_bits, GridLink ObjectRecord::*link, bool stamps_moves>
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
    Patch& patch = patches_[slot / cells_per_patch];
    const std::uint32_t cell = slot % cells_per_patch;
    ObjectRecord*& first = patch.firsts[cell];
    object.*link = {.cell = pos, .slot = slot, .next = first};
    if (first) (first->*link).previous = &object;
    first = &object;
    patch.changed_at[cell] = now;
    ++patch.object_count;
  }

  void erase(ObjectRecord& object, std::uint64_t now) {
    const GridLink& place = object.*link;
    Patch& patch = patches_[place.slot / cells_per_patch];
    const std::uint32_t cell = place.slot % cells_per_patch;
    if (place.next) (place.next->*link).previous = place.previous;
    if (place.previous) {
      (place.previous->*link).next = place.next;
    } else {
      patch.firsts[cell] = place.next;
    }
    patch.changed_at[cell] = patch.firsts[cell] ? now : 0;
    if (--patch.object_count == 0) free_patch(place);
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
    const std::uint32_t slot = (object.*link).slot;
    patches_[slot / cells_per_patch].changed_at[slot % cells_per_patch] = now;
  }

  /// The latest change in any of the cells; 0 when they are empty.
  std::uint64_t last_change_in(const NodeArea& cells) const {
    std::uint64_t latest = 0;
    const PatchesOf around(*this, cells);
    cells.for_each([&](NodePos pos) {
      if (const Patch* patch = around.patch_of(pos)) latest = std::max(latest, patch->changed_at[cell_in_patch(pos)]);
    });
    return latest;
  }

  void for_each_in(const NodeArea& cells, std::invocable<const ObjectRecord&> auto visit) const {
    const PatchesOf around(*this, cells);
    cells.for_each([&](NodePos pos) {
      const Patch* patch = around.patch_of(pos);
      if (!patch) return;
      for (const ObjectRecord* object = patch->firsts[cell_in_patch(pos)]; object; object = (object->*link).next) {
        visit(*object);
      }
    });
  }

 private:
  static constexpr int patch_bits = 2;
  static constexpr int patch_edge = 1 << patch_bits;
  static constexpr std::uint32_t cells_per_patch = patch_edge * patch_edge * patch_edge;

  /// The heads and the times lie apart, since a search reads only one of them.
  struct Patch {
    std::array<ObjectRecord*, cells_per_patch> firsts{};
    std::array<std::uint64_t, cells_per_patch> changed_at{};
    int object_count = 0;
  };

  struct KeyHash {
    std::size_t operator()(std::uint64_t key) const { return scramble(key); }
  };

  /// The patches that a search's cells lie in, each looked up once when they are few.
  class PatchesOf {
   public:
    PatchesOf(const ObjectGrid& grid, const NodeArea& cells)
        : grid_(grid), area_{patch_of_cell(cells.min), patch_of_cell(cells.max)} {
      if (area_.volume() > max_kept) return;
      std::size_t index = 0;
      area_.for_each([&](NodePos pos) { kept_[index++] = grid_.find_patch(pos); });
    }

    const Patch* patch_of(NodePos cell) const {
      const NodePos pos = patch_of_cell(cell);
      if (area_.volume() > max_kept) return grid_.find_patch(pos);
      const NodePos offset = pos - area_.min;
      const NodePos extent = area_.extent();
      return kept_[offset.x + extent.x * (offset.y + extent.y * offset.z)];
    }

   private:
    static constexpr std::int64_t max_kept = 8;

    const ObjectGrid& grid_;
    NodeArea area_;
    std::array<const Patch*, max_kept> kept_{};
  };

  static NodePos patch_of_cell(NodePos cell) {
    return {cell.x >> patch_bits, cell.y >> patch_bits, cell.z >> patch_bits};
  }

  static std::uint32_t cell_in_patch(NodePos cell) {
    constexpr int mask = patch_edge - 1;
    return (cell.x & mask) | (cell.y & mask) << patch_bits | (cell.z & mask) << (2 * patch_bits);
  }

  const Patch* find_patch(NodePos pos) const {
    const auto found = patch_slots_.find(position_key(pos));
    return found == patch_slots_.end() ? nullptr : &patches_[found->second];
  }

  std::uint32_t slot_of(NodePos cell) {
    const auto [found, is_new] = patch_slots_.try_emplace(position_key(patch_of_cell(cell)), 0);
    if (is_new) found.value() = take_patch();
    return found->second * cells_per_patch + cell_in_patch(cell);
  }

  std::uint32_t take_patch() {
    if (free_patches_.empty()) {
      patches_.emplace_back();
      return static_cast<std::uint32_t>(patches_.size() - 1);
    }
    const std::uint32_t index = free_patches_.back();
    free_patches_.pop_back();
    return index;
  }

  void free_patch(const GridLink& place) {
    patch_slots_.erase(position_key(patch_of_cell(place.cell)));
    free_patches_.push_back(place.slot / cells_per_patch);
  }

  tsl::robin_map<std::uint64_t, std::uint32_t, KeyHash> patch_slots_;
  std::vector<Patch> patches_;
  std::vector<std::uint32_t> free_patches_;
};

}  // namespace terravox
