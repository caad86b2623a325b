#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/item_type.hpp"

namespace terravox {

class ItemTable;

/// For the nodes that the generator can do without: nothing unless the name leads to a registered node.
std::optional<ContentId> registered_node(const ItemTable& items, std::string_view name);

/// The nodes that some names and "group:" terms stand for now. Unlike a `NodeMatcher` it never looks at the item
/// table again, so any thread may read it.
class ContentSet {
 public:
  ContentSet(ItemTable& items, const std::vector<std::string>& terms);

  bool contains(ContentId id) const { return id < members_.size() && members_[id] != 0; }

 private:
  void insert(ContentId id);

  std::vector<std::uint8_t> members_;
};

}  // namespace terravox
