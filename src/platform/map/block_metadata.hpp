#pragma once

#include <cstdint>
#include <map>

#include "platform/items/inventories/inventory.hpp"
#include "platform/items/piles/metadata.hpp"
#include "support/name_map.hpp"

namespace terravox {

/// What `NodeMetadata` refers to.
struct NodeData {
  Metadata fields;
  NameSet hidden_keys;
  Inventory inventory;

  bool is_empty() const { return fields.empty() && hidden_keys.empty() && inventory.lists().empty(); }
};

/// The metadata of a block's nodes, by `cell_index`. Most nodes have none, as most of the rails that a cart reads:
/// a bit for each of 64 groups of cells tells where some may be, so that most asks for a node without any are answered
/// without a walk of the tree, whose nodes lie apart in memory.
class BlockMetadata {
 public:
  using Entries = std::map<int, NodeData>;

  const NodeData* find(int index) const { return may_hold(index) ? find_entry(entries_, index) : nullptr; }
  NodeData* find(int index) { return may_hold(index) ? find_entry(entries_, index) : nullptr; }
  /// The node's data, made empty where it had none.
  NodeData& operator[](int index) {
    groups_held_ |= group_of(index);
    return entries_[index];
  }
  /// Takes the node's data out, if it had any.
  Entries::node_type extract(int index);

  Entries::const_iterator begin() const { return entries_.begin(); }
  Entries::const_iterator end() const { return entries_.end(); }

 private:
  static std::uint64_t group_of(int index) {
    // A multiplicative hash: cells in a row or a column, such as a line of rails, fall into different groups.
    constexpr std::uint32_t spread = 0x9e3779b1;
    return std::uint64_t{1} << ((static_cast<std::uint32_t>(index) * spread) >> 26);
  }
  bool may_hold(int index) const { return (groups_held_ & group_of(index)) != 0; }

  std::uint64_t groups_held_ = 0;
  Entries entries_;
};

}  // namespace terravox
