#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/items/node_matcher.hpp"
#include "platform/map/node.hpp"
#include "platform/map/node_metadata.hpp"
#include "platform/map/node_timer.hpp"
#include "support/node_area.hpp"

namespace terravox {

struct BlockPos;
struct MapBlock;

/// The nodes of the loaded world. Nothing here loads a block: an unloaded cell reads "ignore" and refuses writes.
/// Writing runs handlers, which may change the map in any way, the same cell too.
class Map {
 public:
  explicit Map(Platform& platform);
  ~Map();

  Node read_node(NodePos pos) const;
  /// A loaded cell beyond the edge of the world still reads "ignore".
  std::optional<Node> read_node_if_loaded(NodePos pos) const;

  /// Runs the old type's destruct handler, drops metadata and timer, writes, then runs the after-destruct and the
  /// construct handler. False when the block is not loaded, or the node is "ignore".
  bool write_node(NodePos pos, Node node);
  bool write_node(NodePos pos, std::string_view name, std::uint8_t param2 = 0);
  bool put_node(NodePos pos, Node node) { return write_node(pos, node); }
  bool put_node(NodePos pos, std::string_view name, std::uint8_t param2 = 0) { return write_node(pos, name, param2); }
  bool clear_node(NodePos pos);

  /// Runs no handler, and keeps metadata, inventory and timer.
  bool exchange_node(NodePos pos, Node node);
  bool exchange_node(NodePos pos, std::string_view name, std::uint8_t param2 = 0);

  NodeMetadata node_metadata_at(NodePos pos) const;
  NodeTimer node_timer_at(NodePos pos) const;

  /// From 0 to 15, now or at the given time of day. Nothing for an unloaded cell.
  std::optional<int> node_light_level(NodePos pos, std::optional<double> day_fraction = {}) const;

  /// The level of a liquid or a leveled node; 0 for any other.
  int node_fill_level(NodePos pos) const;
  int node_fill_level_max(NodePos pos) const;
  /// Returns what did not fit.
  int raise_node_fill_level(NodePos pos, int level);

  /// Searches the cube around the centre, nearest first, leaving the centre out.
  std::optional<NodePos> find_nearby_node(NodePos center, int radius, const NodeMatcher& matcher) const;
  std::vector<NodePos> list_nodes_in_box(const NodeArea& area, const NodeMatcher& matcher) const;
  /// Only those with air directly above.
  std::vector<NodePos> list_exposed_nodes_in_box(const NodeArea& area, const NodeMatcher& matcher) const;

  // For the platform itself.

  /// Null when it is not loaded.
  MapBlock* find_block(BlockPos pos) const;
  /// The inventory in a node's metadata, or null.
  const Inventory* find_inventory(NodePos pos) const;
  /// Made if need be, and marked as changed. Null when the block is not loaded.
  Inventory* edit_inventory(NodePos pos);
};

}  // namespace terravox
