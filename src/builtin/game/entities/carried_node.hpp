#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/items/item_table.hpp"
#include "platform/map/node_metadata.hpp"

namespace terravox {

/// A node on its way from one cell to another, with all that it had there.
struct CarriedNode {
  Node node;
  int level = 0;
  ExportedMetadata meta;
};

std::string serialize_carried_node(const CarriedNode& carried);

/// Also reads the two older forms: a node's record alone, and its bare name. Nothing when the text names no node.
std::optional<CarriedNode> deserialize_carried_node(ItemTable& items, std::string_view text);

}  // namespace terravox
