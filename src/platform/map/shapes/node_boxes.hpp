#pragma once

#include <memory>
#include <vector>

#include "platform/items/definitions/node_look.hpp"
#include "platform/items/node_matcher.hpp"
#include "platform/map/node.hpp"
#include "platform/platform.hpp"
#include "support/geometry/node_pos.hpp"

namespace terravox {

/// Works out the boxes that nodes have where they stand: turned, mounted, and joined to their neighbours.
class NodeBoxReader {
 public:
  NodeBoxReader(const Map& map, const ItemTable& items);

  /// Appends what a body collides with, in world coordinates. A box may reach outside the node's cell.
  void add_collision_boxes(NodePos pos, Node node, std::vector<Box>& boxes) const;
  /// Whether those boxes depend on the nodes beside it.
  static bool joins_neighbours(Node node);

 private:
  void add_arms(NodePos pos, Node node, const NodeBoxes& shape, std::vector<Box>& boxes) const;

  const Map& map_;
  TypeCache<std::shared_ptr<const NodeMatcher>> join_matchers_;
};

}  // namespace terravox
