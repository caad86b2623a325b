/*
 * Copies whole blocks into one flat array of cells, with a second array of content ids for the
 * caller to replace. Storing compares the two and passes only the differences to the buffered
 * writes, which change the map but leave light and liquids for the refresh. So the order is load,
 * set ids, store, refresh.
 */
#include "platform/map/blocks/bulk_map_buffer.hpp"

#include <algorithm>

#include "platform/items/item_table.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/map/light/lighting.hpp"
#include "platform/map/map.hpp"
#include "platform/map/map_block.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

template <typename Field>
std::vector<Field> field_of_each(const std::vector<NodeCell>& cells, Field NodeCell::*field) {
  std::vector<Field> fields(cells.size());
  std::ranges::transform(cells, fields.begin(), field);
  return fields;
}

}  // namespace

void BulkMapBuffer::mapbuf_load(const NodeArea& area) {
  const NodeArea ordered = NodeArea::between(area.min, area.max);
  bounds_ = {BlockPos::of(ordered.min).area().min, BlockPos::of(ordered.max).area().max};
  // Cells of a block that is not found below keep this default.
  cells_.assign(bounds_.volume(), NodeCell{});

  // Loading may generate, which may change the blocks around, so nothing is copied before all are there.
  for_each_block(bounds_, [&](BlockPos pos) { platform_->blocks.load_block(pos); });
  // Settled before the copy, so that the light copied takes in what loading changed.
  platform_->lighting.settle();
  for_each_block(bounds_, [&](BlockPos pos) {
    if (const MapBlock* block = platform_->map.find_block(pos)) copy_block(*block);
  });
  content_ids_ = field_of_each(cells_, &NodeCell::content);
}

std::vector<ContentId> BulkMapBuffer::mapbuf_content_ids() const {
  return content_ids_;
}

std::vector<std::uint8_t> BulkMapBuffer::mapbuf_light() const {
  return field_of_each(cells_, &NodeCell::param1);
}

std::vector<std::uint8_t> BulkMapBuffer::mapbuf_param2() const {
  return field_of_each(cells_, &NodeCell::param2);
}

void BulkMapBuffer::mapbuf_set_content_ids(const std::vector<ContentId>& ids) {
  const std::size_t id_count = platform_->item_table.node_traits().size();
  if (ids.size() != cells_.size()) throw ModError("the content ids do not fit the map buffer");
  // Checked before the assignment, so that a throw leaves the earlier ids in place.
  if (std::ranges::any_of(ids, [&](ContentId id) { return id >= id_count; })) {
    throw ModError("a map buffer was given an unknown content id");
  }
  content_ids_ = ids;
}

void BulkMapBuffer::mapbuf_store() {
  std::size_t index = 0;
  bounds_.for_each([&](NodePos pos) {
    const ContentId wanted = content_ids_[index];
    // The index moves on ahead of the early return, so that skipped cells keep it in step with the
    // positions.
    ContentId& known = cells_[index++].content;
    if (wanted == known || wanted == CONTENT_ID_UNLOADED || known == CONTENT_ID_UNLOADED) return;

    writes_.write(pos, wanted);
    // A second store then writes nothing: with 5 loaded and 7 wanted, 7 is written once.
    known = wanted;
  });
}

void BulkMapBuffer::mapbuf_refresh() {
  writes_.settle();
}

void BulkMapBuffer::copy_block(const MapBlock& block) {
  const RegionIndexer indexer(bounds_);
  block.pos.area().for_each([&](NodePos pos) {
    NodeCell cell = block.cells.at(cell_index(pos));
    // The id of the cell's type may differ from the one in the block; a store does not take that
    // difference for a change.
    cell.content = platform_->item_table.type_of(cell.content).content_id;
    cells_[indexer.index(pos)] = cell;
  });
}

BulkMapBuffer open_bulk_map_buffer(Platform& platform, const NodeArea& area) {
  BulkMapBuffer buffer(platform);
  buffer.mapbuf_load(area);
  return buffer;
}

}  // namespace terravox
