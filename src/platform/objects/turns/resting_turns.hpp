#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/map/blocks/block_watch.hpp"
#include "platform/objects/object_record.hpp"
#include "support/memory/large_page_allocator.hpp"

namespace terravox {

class ObjectTable;

/// What the turn of an entity at rest reads beyond its own record, the block that it is in and the definitions: the
/// nodes, by their blocks, and the others of its kind around it.
struct RestingWatch {
  static constexpr std::size_t max_nodes = 2;

  std::array<NodePos, max_nodes> nodes_read{};
  std::size_t node_count = 0;
  /// How far from it a change among the kin wakes it; none while negative.
  double kin_radius = -1;
};

/// The entities at rest, whose turns wait until something they read has changed: thousands of piles lie still, and a
/// whole turn would read their records, their nodes and their neighbourhood, all scattered in memory, to find that
/// nothing but their age has changed. A resting turn reads the front of the record and of the entity, and what is
/// kept here. Whatever changes the record itself wakes it; what lies outside the record is looked at here in every
/// turn, in the order of the turns, so that it wakes in the very turn that a whole one would first see the change.
class RestingTurns {
 public:
  RestingTurns(Platform& platform, const ObjectTable& table);

  /// Refused for an object in motion, attached or carrying others, or whose entity's step was replaced, and for a
  /// watch over a block that is not loaded.
  void rest(ObjectRecord& object, const RestingWatch& watch);
  /// Takes the turn of a resting object, and gives true, unless something it reads has changed: it is then woken,
  /// and gives false with nothing changed.
  bool take_resting_turn(ObjectRecord& object, double seconds);
  /// Asks for what `take_resting_turn` reads beyond the front of the record.
  void prefetch(const ObjectRecord& object) const;
  /// The blocks that the object's rest watches, for asking for them once what `prefetch` asked for has come. A rest
  /// that has ended still holds what it did, which asking for does no harm.
  std::span<const BlockWatch> watched_blocks(const ObjectRecord& object) const;

 private:
  /// A node as the turn read it. A block's nodes are marked for a change of any of them: the nodes watched are then
  /// read again, and only one that differs wakes the entity.
  struct WatchedNode {
    NodePos pos;
    const ItemType* type = nullptr;
    std::uint8_t param1 = 0;
    std::uint8_t param2 = 0;
  };

  /// The home block comes first, whose nodes are read too: it must stay active.
  static constexpr std::size_t max_blocks = RestingWatch::max_nodes + 1;

  struct Rest {
    Entity* entity = nullptr;
    std::uint8_t block_count = 0;
    std::uint8_t node_count = 0;
    std::array<BlockWatch, max_blocks> blocks;
    std::array<WatchedNode, RestingWatch::max_nodes> nodes;
    std::uint64_t item_revision = 0;
    /// The kin's changes after this count in these cells wake it.
    std::uint64_t since = 0;
    NodeArea kin_cells;
    bool watches_kin = false;
  };

  bool can_rest(const ObjectRecord& object) const;
  bool watch_block(Rest& rest, BlockPos pos) const;
  bool watch_node(Rest& rest, NodePos pos) const;
  bool is_unchanged(Rest& rest) const;
  /// Brings the marks up to date where the nodes watched are still the same.
  bool are_nodes_unchanged(Rest& rest) const;
  bool has_kin_changed(Rest& rest) const;

  Platform& platform_;
  const ObjectTable& table_;
  /// By the slot of the object's id; an entry counts only while the record says it rests.
  std::vector<Rest, LargePageAllocator<Rest>> rests_;
};

}  // namespace terravox
