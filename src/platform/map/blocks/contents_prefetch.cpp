/*
 * Walks a block's contents and asks for their memory without changing anything. The detail round
 * reads the arrays that the outline round only asked for, so without the outline it would wait for
 * them.
 */
#include "platform/map/blocks/contents_prefetch.hpp"

#include <memory>

#include "support/prefetch.hpp"

namespace terravox {
namespace {

void prefetch_elements(const auto& range) {
  // An empty range has no first element whose address could be taken.
  if (range.begin() == range.end()) return;
  const auto* first = std::to_address(range.begin());
  prefetch_memory(first, static_cast<std::size_t>(range.end() - range.begin()) * sizeof(*first));
}

}  // namespace

void prefetch_node_data_outline(const NodeData& data) {
  prefetch_elements(data.fields);
  prefetch_elements(data.inventory.lists());
}

/// Only the first line of each text: the rest is read in order, which the processor foresees by itself.
void prefetch_node_data_detail(const NodeData& data) {
  for (const Metadata::Field& field : data.fields) {
    prefetch_memory(field.key.data());
    prefetch_memory(field.text.data());
  }
  for (const InventoryList& list : data.inventory.lists()) prefetch_elements(list.slots);
}

void prefetch_contents_outline(const MapBlock& block) {
  for (const auto& [index, data] : block.metadata) prefetch_node_data_outline(data);
  prefetch_elements(block.timers);
  prefetch_elements(block.stored_entities);
}

void prefetch_contents_detail(const MapBlock& block) {
  // Timers and stored entities have no second round here: the outline asked for their entries
  // themselves.
  for (const auto& [index, data] : block.metadata) prefetch_node_data_detail(data);
}

}  // namespace terravox
