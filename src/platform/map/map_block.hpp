#pragma once

#include <optional>
#include <vector>

#include "platform/map/block_cells.hpp"
#include "platform/map/block_metadata.hpp"
#include "platform/map/blocks/block_changes.hpp"
#include "platform/map/matching_cells.hpp"
#include "platform/objects/stored_entity.hpp"
#include "support/flat_map.hpp"
#include "support/memory/large_page_memory.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// An armed node timer. It counts in game seconds, so it needs no care while its block is away.
struct ArmedTimer {
  double timeout = 0;
  double started_at = 0;
  /// The serial of its entry in the queue of due timers: 0 while it has none, or, in an idle block, that of an entry
  /// which the queue passes over since the block is idle.
  std::uint64_t queued_as = 0;

  double due_at() const { return started_at + timeout; }
};

/// What has been found out about a block's contents, so that a walk over many blocks reads no contents: which node
/// lists of the periodic actions they hold, a bit for each, as their runner last found, and what shapes their solid
/// nodes have, as physics last found. Valid while both the version and the revision are those of now.
struct ContentVerdicts {
  std::uint64_t contents_version = 0;
  std::uint64_t item_revision = 0;
  std::uint64_t judged = 0;
  std::uint64_t held = 0;
  /// One more than the `BlockShapes` found, or 0 while none is.
  std::uint8_t shapes = 0;

  /// Forgets every verdict that no longer holds.
  void bring_up_to(std::uint64_t version, std::uint64_t revision) {
    if (contents_version != version || item_revision != revision) {
      *this = {.contents_version = version, .item_revision = revision};
    }
  }
};

/// A loaded block. It keeps its address until it is unloaded, which happens only between handlers.
///
/// It begins a cache line, which then holds the verdicts, whether it is active, the position, the count of node marks
/// and the version of the contents that the verdicts are checked against: all that a walk over many blocks for the
/// periodic actions, a body's gathering of nodes, or an entity's turn, which ends by asking whether its block is still
/// active, reads of most of them besides their cells, and all that a resting object reads of the blocks it watches.
struct alignas(64) MapBlock {
  /// Bookkeeping that reading the block may update. The fields after it take up its spare bytes, so that all of the
  /// above fit in the line.
  [[no_unique_address]] mutable ContentVerdicts verdicts;
  bool is_active = false;
  BlockPos pos;
  /// Whoever changes `cells` marks them through `mark_nodes`.
  NodeMarks node_marks;
  BlockCells cells{NodeCell{}};
  /// The cells that the node lists of the periodic actions match, kept while the block is loaded: blocks at the edge
  /// of a player's reach are active by turns.
  mutable MatchingCellSets matching_cells;
  /// How many of the world's once-only load actions the nodes have had, or never needed.
  int once_only_actions_passed = 0;
  /// It has not been active since it was generated.
  bool is_new = false;

  BlockMetadata metadata;
  /// By `cell_index`.
  FlatMap<int, ArmedTimer> timers;
  /// The entities that wait here while the block is not active.
  std::vector<StoredEntity> stored_entities;
  /// In game seconds; nothing when it has never been active.
  std::optional<double> last_active_at;

  /// The game time from which it may be unloaded, unless it is active.
  double needed_until = 0;
  /// Whoever changes the metadata, the timers or the stored entities marks it here, and `mark_nodes` marks `cells`.
  BlockChanges changes;
  /// The removals counted in its share of the positions as the map took it in, which tell it apart from a block that
  /// was loaded at its position before.
  std::uint64_t share_removals_at_load = 0;

  /// Bodies and periodic actions read blocks all over the loaded world: they live on large pages.
  static void* operator new(std::size_t size) { return large_page_memory::allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { large_page_memory::release(block, size); }

  NodePos position_of(int index) const { return pos.origin() + cell_offset(index); }

  /// For whoever changes `cells`: the change is counted, and the next checkpoint stores them.
  void mark_nodes() {
    node_marks.add();
    changes.mark_nodes();
  }
};

}  // namespace terravox
