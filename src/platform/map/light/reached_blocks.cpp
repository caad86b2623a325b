#include "platform/map/light/reached_blocks.hpp"

#include "platform/items/item_table.hpp"
#include "platform/map/map.hpp"

namespace terravox {

/// Erased one by one: clearing the whole table would cost its largest size in every round, of which most are small.
void ReachedBlocks::begin(const ItemTable& items, std::vector<MapBlock*>* changed_blocks) {
  for (const Slot& slot : slots_) slot_by_block_.erase(slot.block);
  slots_.clear();
  changed_blocks_ = changed_blocks;
  refresh_kinds(items);
}

int ReachedBlocks::slot_of(MapBlock* block) {
  const auto [found, is_new] = slot_by_block_.try_emplace(block, static_cast<int>(slots_.size()));
  if (is_new) {
    // Nothing but the round's own writes moves the cells until it ends; a uniform block is read from its only cell.
    const std::span<const NodeCell> cells = block->cells.cells();
    slots_.push_back({.block = block, .cells = cells.data(), .index_mask = static_cast<int>(cells.size()) - 1});
  }
  return found->second;
}

int ReachedBlocks::resolve_neighbor(int slot, int direction, NodePos offset) {
  MapBlock* block = map_.find_block_on_any_thread(slots_[slot].block->pos.offset_by(offset));
  const int neighbor = block ? slot_of(block) : unloaded;
  // Looked up anew: the push of a new slot may have moved the one asked about.
  slots_[slot].neighbors[direction] = neighbor;
  if (neighbor != unloaded) slots_[neighbor].neighbors[direction ^ 1] = slot;
  return neighbor;
}

void ReachedBlocks::make_writable(Slot& slot) {
  slot.writable_cells = slot.block->cells.cells_for_light().data();
  slot.cells = slot.writable_cells;
  slot.index_mask = nodes_per_block - 1;
  if (!slot.is_marked) mark(slot);
}

void ReachedBlocks::mark(Slot& slot) {
  if (changed_blocks_) {
    changed_blocks_->push_back(slot.block);
  } else {
    slot.block->mark_nodes();
  }
  slot.is_marked = true;
}

void ReachedBlocks::refresh_kinds(const ItemTable& items) {
  const std::span<const NodeTraits> traits = items.node_traits();
  const bool is_current = kind_of_content_.size() == traits.size() && kinds_revision_ == items.revision() &&
                          kinds_alias_revision_ == items.alias_revision();
  if (is_current) return;

  kind_of_content_.clear();
  for (const NodeTraits& node : traits) kind_of_content_.push_back(LightKind::of(node));
  kinds_revision_ = items.revision();
  kinds_alias_revision_ = items.alias_revision();
}

}  // namespace terravox
