/*
 * Removes a node's metadata and rebuilds the group bits from what remains, since several cells
 * share one.
 */
#include "platform/map/block_metadata.hpp"

namespace terravox {

BlockMetadata::Entries::node_type BlockMetadata::extract(int index) {
  Entries::node_type taken = entries_.extract(index);
  if (taken) {
    groups_held_ = 0;
    for (const auto& [held, data] : entries_) groups_held_ |= group_of(held);
  }
  return taken;
}

}  // namespace terravox
