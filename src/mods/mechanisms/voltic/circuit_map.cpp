#include "mods/mechanisms/voltic/circuit_map.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "platform/map/block_pos.hpp"
#include "platform/map/map.hpp"

namespace terravox {

void CircuitMap::vm_begin() {
  vm_abort();
  is_open_ = true;
}

void CircuitMap::vm_commit() {
  for (CachedBlock& block : blocks_) {
    if (!block.is_changed) continue;
    block.buffer.mapbuf_set_content_ids(block.content_ids);
    block.buffer.mapbuf_store();
    block.buffer.mapbuf_refresh();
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

CircuitMap::CachedBlock& CircuitMap::cached_block(NodePos pos) {
  const std::uint64_t key = BlockPos::of(pos).key();
  if (!blocks_.empty() && key == last_key_) return blocks_[last_index_];
  last_key_ = key;
  if (const auto found = block_index_.find(key); found != block_index_.end()) {
    last_index_ = found->second;
    return blocks_[last_index_];
  }
  last_index_ = blocks_.size();

  BulkMapBuffer buffer = open_bulk_map_buffer(game_.platform, {pos, pos});
  const RegionIndexer indexer(buffer.mapbuf_bounds());
  auto content_ids = buffer.mapbuf_content_ids();
  auto light = buffer.mapbuf_light();
  auto param2 = buffer.mapbuf_param2();
  block_index_.emplace(key, last_index_);
  return blocks_.emplace_back(
      CachedBlock{std::move(buffer), indexer, std::move(content_ids), std::move(light), std::move(param2)});
}

std::optional<Node> CircuitMap::vm_get_node(NodePos pos) {
  const CachedBlock& block = cached_block(pos);
  const std::size_t index = block.indexer.index(pos);
  const ContentId id = block.content_ids[index];
  if (id == CONTENT_ID_UNLOADED) return std::nullopt;
  return Node{&game_.items.table().type_of(id), block.light[index], block.param2[index]};
}

void CircuitMap::vm_swap_node(NodePos pos, std::string_view name) {
  CachedBlock& block = cached_block(pos);
  block.content_ids[block.indexer.index(pos)] = game_.items.table().content_id_of(name);
  block.is_changed = true;
}

}  // namespace terravox
