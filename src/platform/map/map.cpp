/*
 * Reads and changes single cells of loaded blocks, and keeps what hangs on them in step.
 * `write_node` replaces a node with its handlers, metadata and timer, while `exchange_node` swaps
 * the node alone; both end in `store_cell`, which tells the lighting and the liquids. Handlers run
 * in the middle of a write and may write again, so `write_node` reads the cell afresh after them
 * and keeps a list of the removals under way.
 */
#include "platform/map/map.hpp"

#include <algorithm>
#include <utility>

#include "platform/game_hooks.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/actions/timer_queue.hpp"
#include "platform/map/light/light_byte.hpp"
#include "platform/map/liquids/liquids.hpp"
#include "platform/map/rollback/rollback.hpp"
#include "platform/players/players.hpp"
#include "platform/server/clock.hpp"

namespace terravox {

Map::Map(Platform& platform)
    : platform_(platform), items_(platform.item_table), timers_(std::make_unique<TimerQueue>(platform)) {}

// Defined here because the header only declares `TimerQueue`, and the owning pointer needs the
// whole type to destroy it.
Map::~Map() = default;

std::optional<Node> Map::read_node_if_loaded(NodePos pos) const {
  const MapBlock* block = find_block(BlockPos::of(pos));
  if (!block) return std::nullopt;
  return node_of(settled_cell(*block, cell_index(pos)));
}

bool Map::write_node(NodePos pos, Node node) {
  if (!can_write(pos, node)) return false;

  // A destruct handler that rewrites its own cell must not set off the same handlers again.
  const Node old_node = read_node(pos);
  // If the destruct handler of a node clears its own cell, the inner write finds the same position
  // and type in the list. It then skips the destruct and after-destruct handlers but still stores
  // its node, and the outer write goes on afterwards.
  const bool starts_removal = std::ranges::find(removals_, Removal{pos, old_node.type}) == removals_.end();
  if (starts_removal) begin_removal(pos, old_node);

  MapBlock* block = find_block(BlockPos::of(pos));
  if (!block) return false;
  // Read again, since the destruct handler may have changed the cell: the rollback gets what is
  // really being replaced, while the after-destruct handler gets the node as it was at first.
  platform_.rollback.record_change(pos, read_node_ignoring_light(pos), node);
  timers_->disarm(pos);
  store_cell(*block, pos, node);
  const ItemType* written = read_node_ignoring_light(pos).type;
  drop_data(*block, pos);

  const NodeTypeDef* old_definition = old_node.definition();
  if (starts_removal && old_definition && old_definition->handle_after_destruct) {
    old_definition->handle_after_destruct(platform_.game, pos, old_node);
  }
  // The after-destruct handler may have put another node here, and then the construct handler of
  // this one must not run.
  if (written->node && written->node->handle_construct && read_node_ignoring_light(pos).type == written) {
    written->node->handle_construct(platform_.game, pos);
  }
  return true;
}

bool Map::write_node(NodePos pos, std::string_view name, std::uint8_t param2) {
  return write_node(pos, items_.make_node(name, param2));
}

bool Map::clear_node(NodePos pos) {
  return write_node(pos, node_of({CONTENT_ID_AIR}));
}

bool Map::exchange_node(NodePos pos, Node node) {
  if (!can_write(pos, node)) return false;

  platform_.rollback.record_change(pos, read_node_ignoring_light(pos), node);
  // `can_write` has just found the block, so the pointer is not null.
  store_cell(*find_block(BlockPos::of(pos)), pos, node);
  return true;
}

bool Map::exchange_node(NodePos pos, std::string_view name, std::uint8_t param2) {
  return exchange_node(pos, items_.make_node(name, param2));
}

/// A node that light does not enter holds no light while its changes wait, so only the others need it settled.
void Map::settle_light_for(NodeCell cell) const {
  if (conducts_light(items_.node_traits()[cell.content])) platform_.lighting.settle();
}

bool Map::can_write(NodePos pos, Node node) const {
  // Writing "ignore" is refused since it stands for a cell that cannot be read.
  return !node.is_ignore() && world_area.contains(pos) && find_block(BlockPos::of(pos));
}

/// Runs what must see the node and its metadata for the last time.
void Map::begin_removal(NodePos pos, Node node) {
  const NodeTypeDef* definition = node.definition();
  const bool has_handler = definition && definition->handle_destruct;
  const bool has_data = find_data(pos) != nullptr;
  if (!has_handler && !has_data) return;

  // Takes the entry off the list even when a handler throws; left there, it would keep later
  // removals of that type at this position from running their handlers. Nested removals end in
  // reverse order, so the last entry is always the one to drop.
  struct RemovalScope {
    std::vector<Removal>& removals;
    ~RemovalScope() { removals.pop_back(); }
  };
  removals_.push_back({pos, node.type});
  const RemovalScope scope{removals_};

  // Comes before the destruct handler, which may change or clear the metadata.
  if (has_data) platform_.hooks.on_metadata_wanted(pos);
  if (has_handler) definition->handle_destruct(platform_.game, pos);
}

void Map::drop_data(MapBlock& block, NodePos pos) {
  const auto entry = block.metadata.extract(cell_index(pos));
  if (!entry) return;

  // Reached only when there was data to drop, so a plain node does not mark the contents as
  // changed.
  block.changes.mark_contents();
  if (entry.mapped().fields.meta_has(node_form)) platform_.players.node_form_changed(pos);
}

/// The light byte is the lighting's own: the one that comes with the node is ignored.
void Map::store_cell(MapBlock& block, NodePos pos, Node node) {
  const int index = cell_index(pos);
  const NodeCell old_cell = block.cells.at(index);
  const NodeCell new_cell{node.type->content_id, old_cell.param1, node.param2};
  // Storing the same content and param2 stops here: the block is not marked, and neither lighting
  // nor liquids hear of it.
  if (new_cell == old_cell) return;

  // The cell must be set before the calls below, as the liquids read the new node from the map.
  // The lighting is handed the old cell, which can no longer be read there.
  block.cells.set(index, new_cell);
  block.mark_nodes();
  platform_.lighting.node_changed(pos, old_cell);
  platform_.liquids.node_changed(pos);
}

NodeMetadata Map::node_metadata_at(NodePos pos) const {
  return {platform_, pos};
}

NodeTimer Map::node_timer_at(NodePos pos) const {
  return {platform_, pos};
}

std::optional<int> Map::node_light_level(NodePos pos, std::optional<double> day_fraction) const {
  const std::optional<Node> node = read_node_if_loaded(pos);
  if (!node) return std::nullopt;
  return blended_light_level(*node, day_fraction.value_or(platform_.clock.day_fraction()));
}

const NodeData* Map::find_data(NodePos pos) const {
  const MapBlock* block = find_block(BlockPos::of(pos));
  return block ? block->metadata.find(cell_index(pos)) : nullptr;
}

NodeData* Map::edit_data(NodePos pos) {
  MapBlock* block = find_block(BlockPos::of(pos));
  if (!block) return nullptr;

  // Marked before the caller has changed anything, so asking for the data counts as a change.
  // `change_data` avoids that.
  block->changes.mark_contents();
  return &block->metadata[cell_index(pos)];
}

bool Map::change_data(NodePos pos, FunctionRef<bool(NodeData&)> change) {
  MapBlock* block = find_block(BlockPos::of(pos));
  if (!block) return false;

  const int index = cell_index(pos);
  if (NodeData* found = block->metadata.find(index)) {
    if (!change(*found)) return false;
  } else {
    // Edited aside first, so that a refused change leaves no empty entry behind in the metadata.
    NodeData data;
    if (!change(data)) return false;
    block->metadata[index] = std::move(data);
  }
  block->changes.mark_contents();
  return true;
}

const Inventory* Map::find_inventory(NodePos pos) const {
  // Node data always holds an inventory, so null means that the cell has no data, not that the
  // inventory is empty.
  const NodeData* data = find_data(pos);
  return data ? &data->inventory : nullptr;
}

Inventory* Map::edit_inventory(NodePos pos) {
  NodeData* data = edit_data(pos);
  return data ? &data->inventory : nullptr;
}

}  // namespace terravox
