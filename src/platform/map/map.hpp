#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/node_matcher.hpp"
#include "platform/map/actions/node_timer.hpp"
#include "platform/map/blocks/loaded_blocks.hpp"
#include "platform/map/light/lighting.hpp"
#include "platform/map/matching_cells.hpp"
#include "platform/map/node.hpp"
#include "platform/map/node_metadata.hpp"
#include "support/function_ref.hpp"
#include "support/geometry/node_area.hpp"
#include "support/name_map.hpp"

namespace terravox {

class TimerQueue;

/// The matching nodes of a box, and how many of them bear each name.
struct NodeCensus {
  /// In the order of `NodeArea::for_each`.
  std::vector<NodePos> positions;
  NameMap<int> counts;

  /// 0 for a name that is not there.
  int count_of(std::string_view name) const;
};

/// The nodes of the loaded world. Nothing here loads a block: an unloaded cell reads "ignore" and refuses writes.
/// Writing runs handlers, which may change the map in any way, the same cell too.
class Map {
 public:
  explicit Map(Platform& platform);
  ~Map();

  Node read_node(NodePos pos) const { return node_of(read_cell(pos)); }
  /// A loaded cell beyond the edge of the world still reads "ignore".
  std::optional<Node> read_node_if_loaded(NodePos pos) const;
  /// As `read_node`, but the light byte may lag behind changes whose light has not settled yet. For rules that need
  /// no light, so that reading does not end a batch of light changes early.
  Node read_node_ignoring_light(NodePos pos) const {
    const MapBlock* block = find_block(BlockPos::of(pos));
    return node_of(block ? block->cells.at(cell_index(pos)) : NodeCell{});
  }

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
  /// In the order of `NodeArea::for_each`.
  std::vector<NodePos> list_nodes_in_box(const NodeArea& area, const NodeMatcher& matcher) const;
  NodeCensus count_nodes_in_box(const NodeArea& area, const NodeMatcher& matcher) const;
  /// Only those with air directly above.
  std::vector<NodePos> list_exposed_nodes_in_box(const NodeArea& area, const NodeMatcher& matcher) const;

  // For the platform itself.

  /// Null when it is not loaded.
  MapBlock* find_block(BlockPos pos) const { return blocks_.find(pos); }
  MapBlock* find_block(BlockPos pos, LoadedBlocks::Remembered& memory) const { return blocks_.find(pos, memory); }
  /// For threads that look blocks up side by side while none is loaded or unloaded.
  MapBlock* find_block_on_any_thread(BlockPos pos) const { return blocks_.find_on_any_thread(pos); }

  NodeCell read_cell(NodePos pos) const {
    const MapBlock* block = find_block(BlockPos::of(pos));
    return block ? settled_cell(*block, cell_index(pos)) : NodeCell{};
  }
  /// As `read_cell` reads it, for a walk that has found the block already.
  NodeCell settled_cell(const MapBlock& block, int index) const {
    if (platform_.lighting.has_unsettled_changes()) [[unlikely]]
      settle_light_for(block.cells.at(index));
    return block.cells.at(index);
  }

  Node node_of(NodeCell cell) const { return {&items_.type_of(cell.content), cell.param1, cell.param2}; }

  /// Null where nothing was ever put.
  const NodeData* find_data(NodePos pos) const;
  /// Made if need be, and marked as changed. Null when the block is not loaded.
  NodeData* edit_data(NodePos pos);
  /// Lets `change` edit the data there, made for it if need be, and marks the block changed only if `change` answers
  /// true, as it must once it has changed something. False when nothing changed or the block is not loaded.
  bool change_data(NodePos pos, FunctionRef<bool(NodeData&)> change);
  /// The inventory in a node's metadata, or null.
  const Inventory* find_inventory(NodePos pos) const;
  /// Made if need be, and marked as changed. Null when the block is not loaded.
  Inventory* edit_inventory(NodePos pos);

  /// False only when the block certainly holds no matching node. One that is not loaded holds "ignore".
  bool block_may_hold(BlockPos pos, const NodeMatcher& matcher) const;
  /// Whether one of the 26 nodes around the centre matches; those of blocks that are not loaded are "ignore". The
  /// blocks keep their matching cells under the key that `matching_cells_key` gives for the matcher's names (see
  /// `MatchingCellSets`): for tests that come back to the same blocks again and again.
  bool has_matching_neighbor(NodePos center, const NodeMatcher& matcher, int kept_key) const;
  /// Whether a node of the cube of that radius around the centre matches, the centre aside: exactly when
  /// `find_nearby_node` finds one, but read from the blocks' kept cells.
  bool has_match_within(NodePos center, int radius, const KeptMatcher& kept) const;
  /// The key under which the blocks keep the cells that match these terms: the same for the same terms.
  int matching_cells_key(const std::vector<std::string>& terms);
  KeptMatcher kept_matcher(std::vector<std::string> terms);

  LoadedBlocks& loaded_blocks() { return blocks_; }
  const LoadedBlocks& loaded_blocks() const { return blocks_; }
  TimerQueue& timers() { return *timers_; }

 private:
  /// A node whose removal has begun, and whose handlers are running.
  struct Removal {
    NodePos pos;
    const ItemType* type;

    friend bool operator==(const Removal&, const Removal&) = default;
  };

  void settle_light_for(NodeCell cell) const;
  /// Whether the kept cells of the blocks over the area hold a match besides the centre, the light being settled.
  bool holds_kept_match(const NodeArea& area, NodePos center, const NodeMatcher& matcher, int kept_key) const;

  bool can_write(NodePos pos, Node node) const;
  void begin_removal(NodePos pos, Node node);
  void drop_data(MapBlock& block, NodePos pos);
  void store_cell(MapBlock& block, NodePos pos, Node node);

  Platform& platform_;
  ItemTable& items_;
  std::map<std::vector<std::string>, int> matching_cells_keys_;
  LoadedBlocks blocks_;
  std::unique_ptr<TimerQueue> timers_;
  std::vector<Removal> removals_;
};

}  // namespace terravox
