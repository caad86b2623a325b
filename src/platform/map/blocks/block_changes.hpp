#pragma once

#include <vector>

#include "platform/map/block_pos.hpp"

namespace terravox {

/// The loaded blocks that have changed since the last checkpoint, so that it visits only them. A position may stay
/// after its block has been unloaded, or appear twice once the block is loaded again: the checkpoint skips both.
using ChangedBlockList = std::vector<BlockPos>;

/// What of a block has changed since it was last stored. A block in the map joins the map's list of changed blocks
/// with its first change.
class BlockChanges {
 public:
  /// Whoever changes the cells says so, and the next checkpoint stores them.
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
  void join_map(ChangedBlockList& list, BlockPos pos) {
    list_ = &list;
    pos_ = pos;
    is_listed_ = false;
    if (has_nodes_ || has_contents_) join_list();
  }
  void leave_map() {
    list_ = nullptr;
    is_listed_ = false;
  }
  void leave_list() { is_listed_ = false; }

 private:
  void join_list() {
    if (is_listed_ || !list_) return;
    list_->push_back(pos_);
    is_listed_ = true;
  }

  bool has_nodes_ = false;
  bool has_contents_ = false;
  bool is_listed_ = false;
  BlockPos pos_;
  /// Null for a block that is not in the map.
  ChangedBlockList* list_ = nullptr;
};

}  // namespace terravox
