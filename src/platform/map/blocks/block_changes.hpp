#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/map/block_pos.hpp"

namespace terravox {

struct MapBlock;

/// A block in the list, with its address while it stays loaded, so that the checkpoint need not look it up: null once
/// it has been unloaded, when the position may hold the block loaded again.
struct ChangedBlock {
  BlockPos pos;
  MapBlock* block = nullptr;
};

/// The loaded blocks that have changed since the last checkpoint, in the order of their first changes, so that it
/// visits only them. A position may stay after its block has been unloaded, or appear twice once the block is loaded
/// again: the checkpoint skips both.
using ChangedBlockList = std::vector<ChangedBlock>;

/// How often a block's nodes have been marked as changed: what was derived from its cells holds while the count stays.
/// Apart from the rest of `BlockChanges`, so that it can lie in the block's first cache line, which most readers of
/// many blocks read anyway.
class NodeMarks {
 public:
  NodeMarks() = default;
  /// A copy is of another block, whose marks say nothing of this one.
  NodeMarks(const NodeMarks&) {}
  /// The block that it is in takes another's cells, which changes them all.
  NodeMarks& operator=(const NodeMarks&) {
    ++count_;
    return *this;
  }

  void add() { ++count_; }
  std::uint64_t count() const { return count_; }

 private:
  std::uint64_t count_ = 0;
};

/// What of a block has changed since it was last stored. A block in the map joins the map's list of changed blocks
/// with its first change.
class BlockChanges {
 public:
  BlockChanges() = default;
  /// A copy is of a block that is not in the map, whose list would otherwise name the original.
  BlockChanges(const BlockChanges& other) : has_nodes_(other.has_nodes_), has_contents_(other.has_contents_) {}
  /// The block that it is in takes another's cells.
  BlockChanges& operator=(const BlockChanges& other) {
    has_nodes_ = other.has_nodes_;
    has_contents_ = other.has_contents_;
    return *this;
  }

  /// The next checkpoint stores the cells. Whoever changes them marks them through `MapBlock::mark_nodes`, which
  /// counts the mark too.
  void mark_nodes() {
    has_nodes_ = true;
    join_list();
  }
  /// The same for the metadata, the timers and the stored entities.
  void mark_contents() {
    has_contents_ = true;
    join_list();
  }

  bool has_nodes() const { return has_nodes_; }
  bool has_contents() const { return has_contents_; }
  /// Once the record is written.
  void clear_nodes() { has_nodes_ = false; }
  void clear_contents() { has_contents_ = false; }

  /// For the map, as it takes the block in, lets it go, and takes its position off the list.
  void join_map(ChangedBlockList& list, MapBlock& block, BlockPos pos) {
    list_ = &list;
    block_ = &block;
    pos_ = pos;
    is_listed_ = false;
    if (has_nodes_ || has_contents_) join_list();
  }
  void leave_map() {
    // The list may have been taken meanwhile, and its place be another block's or none.
    if (is_listed_ && list_place_ < list_->size() && (*list_)[list_place_].block == block_) {
      (*list_)[list_place_].block = nullptr;
    }
    list_ = nullptr;
    block_ = nullptr;
    is_listed_ = false;
  }
  void leave_list() { is_listed_ = false; }

 private:
  void join_list() {
    if (is_listed_ || !list_) return;
    list_place_ = list_->size();
    list_->push_back({pos_, block_});
    is_listed_ = true;
  }

  bool has_nodes_ = false;
  bool has_contents_ = false;
  bool is_listed_ = false;
  BlockPos pos_;
  /// Null for a block that is not in the map.
  ChangedBlockList* list_ = nullptr;
  MapBlock* block_ = nullptr;
  /// Its entry, while it is listed.
  std::size_t list_place_ = 0;
};

}  // namespace terravox
