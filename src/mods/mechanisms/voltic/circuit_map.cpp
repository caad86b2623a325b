/*
 * Reads and switches circuit nodes, on block copies while a transaction is open and on the map
 * otherwise. get_node_force and swap_node_force choose by is_open_. The copies gather through
 * cached_block and are stored only in vm_commit, so an aborted transaction leaves no node
 * switched.
 */
#include "mods/mechanisms/voltic/circuit_map.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/map/blocks/bulk_map_buffer.hpp"
#include "platform/map/map.hpp"

namespace terravox {

void CircuitMap::vm_begin() {
  vm_abort();
  is_open_ = true;
}

void CircuitMap::vm_commit() {
  for (BlockSnapshot& block : blocks_) {
    if (block.is_changed()) block.store();
  }
  vm_abort();
}

void CircuitMap::vm_abort() {
  blocks_.clear();
  block_index_.clear();
  is_open_ = false;
}

std::optional<Node> CircuitMap::get_node_force(NodePos pos) {
  if (is_open_) return vm_get_node(pos);

  if (std::optional<Node> node = game_.map.read_node_if_loaded(pos)) return node;
  // Asks for the block of this one cell, after which the read is tried once more.
  open_bulk_map_buffer(game_.platform, {pos, pos});
  return game_.map.read_node_if_loaded(pos);
}

void CircuitMap::swap_node_force(NodePos pos, std::string_view name) {
  if (is_open_) return vm_swap_node(pos, name);

  const std::optional<Node> node = get_node_force(pos);
  if (!node) return;
  Node swapped = game_.items.make_node(name, node->param2);
  swapped.param1 = node->param1;
  game_.map.exchange_node(pos, swapped);
}

BlockSnapshot& CircuitMap::cached_block(NodePos pos) {
  const std::uint64_t key = BlockPos::of(pos).key();
  // vm_abort leaves last_key_ and last_index_ as they were, so without the check for blocks an old
  // index would be used on an empty list.
  if (!blocks_.empty() && key == last_key_) return blocks_[last_index_];
  last_key_ = key;
  if (const auto found = block_index_.find(key); found != block_index_.end()) {
    last_index_ = found->second;
    return blocks_[last_index_];
  }
  last_index_ = blocks_.size();
  BlockSnapshot block(game_.platform, BlockPos::of(pos));
  // Indices are kept because growing blocks_ can move the copies. For the same reason a returned
  // reference lasts only until another block is added.
  block_index_.emplace(key, last_index_);
  return blocks_.emplace_back(std::move(block));
}

std::optional<Node> CircuitMap::vm_get_node(NodePos pos) {
  const NodeCell cell = cached_block(pos).cell_at(pos);
  if (cell.content == CONTENT_ID_UNLOADED) return std::nullopt;
  return Node{&game_.items.table().type_of(cell.content), cell.param1, cell.param2};
}

void CircuitMap::vm_swap_node(NodePos pos, std::string_view name) {
  cached_block(pos).set_content(pos, game_.items.table().content_id_of(name));
}

}  // namespace terravox
