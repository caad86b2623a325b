/*
 * Moves liquids through delayed visits to single cells. A changed node queues the cells it may
 * affect, `step` visits those that have come due, and a visit that alters the map comes back
 * through `Map` into `node_changed`, which queues the cells around it. A cell that cannot be read
 * leaves its block in the awaited set; loading moves the block to the search set, and the search
 * queues its unsettled cells. The stored record names blocks, not cells, so after a restart the
 * moving liquid is found again by searching them.
 */
#include "platform/map/liquids/liquids.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "platform/server/mod_roster.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

/// How long a liquid takes to move one node, for each point of its slowness.
constexpr int milliseconds_per_slowness = 250;
constexpr int max_slowness = 7;

constexpr int max_cells_per_step = 1000;
constexpr int max_searched_blocks_per_step = 4;

constexpr std::string_view record_key = "liquids";
constexpr std::uint64_t record_version = 1;

// Writes the version, then three signed numbers for each block with no count before them: the
// decoder reads until nothing follows. A change of layout needs a new version.
std::string encode_blocks(std::span<const BlockPos> blocks) {
  ByteWriter writer;
  writer.write_unsigned(record_version);
  for (const BlockPos pos : blocks) {
    for (const int coordinate : {pos.x, pos.y, pos.z}) writer.write_signed(coordinate);
  }
  return writer.take();
}

tsl::robin_set<BlockPos, BlockPosHash> decode_blocks(std::string_view bytes) {
  ByteReader reader(bytes);
  reader.read_format(record_version);

  tsl::robin_set<BlockPos, BlockPosHash> blocks;
  while (reader.another_follows()) {
    BlockPos pos;
    for (int* coordinate : {&pos.x, &pos.y, &pos.z}) *coordinate = static_cast<int>(reader.read_signed());
    blocks.insert(pos);
  }
  return blocks;
}

}  // namespace

Liquids::Liquids(Platform& platform) : platform_(platform), rules_(platform.map, platform.item_table) {
  if (auto blocks = platform.store.read_decoded(RecordKind::world, record_key, decode_blocks)) {
    awaited_blocks_ = std::move(*blocks);
  }
}

void Liquids::node_changed(NodePos pos) {
  const Node node = read_or_await(pos);
  queue_if_unsettled(pos, node);
  for (const NodePos offset : face_offsets) {
    const Node neighbor = read_or_await(pos + offset);
    // Flowing neighbours on every face are looked at again, the one above too, since whether it
    // falls depends on this cell.
    if (is_flowing_liquid(neighbor)) queue(pos + offset, neighbor);
    // Liquid does not rise, so the open cell above is left out. The delay is that of the liquid
    // arriving, as the open cell has none of its own.
    if (is_liquid(node) && is_open_to_liquid(neighbor) && offset.y <= 0) queue(pos + offset, node);
  }
}

void Liquids::block_loaded(BlockPos pos) {
  // This alone makes nothing to save: `save` writes both sets, so the record would come out the
  // same.
  if (awaited_blocks_.erase(pos) != 0) blocks_to_search_.insert(pos);
}

void Liquids::step(double seconds) {
  now_milliseconds_ += std::llround(seconds * 1000);

  for (int count = 0; count < max_searched_blocks_per_step && !blocks_to_search_.empty(); ++count) {
    search_block(blocks_to_search_.extract(blocks_to_search_.begin()).value());
    has_unsaved_changes_ = true;
  }

  for (int count = 0; count < max_cells_per_step; ++count) {
    // The earliest visit is on top, so the first one not yet due ends the step. Visits queued
    // meanwhile are due at least 250 ms later and cannot run in this same step.
    if (visits_.empty() || visits_.top().due_milliseconds > now_milliseconds_) return;

    const NodePos pos = visits_.top().pos;
    visits_.pop();
    // Must come before `update`, whose change to the map queues this cell again: while it is still
    // in the set, `queue` would turn it away, and no visit would be left.
    queued_cells_.erase(pos);
    has_unsaved_changes_ = true;
    update(pos);
  }
}

void Liquids::save() {
  if (!has_unsaved_changes_) return;

  // Sorted once at the end, where a set would allocate a node for each block on the way.
  std::vector<BlockPos> blocks(awaited_blocks_.begin(), awaited_blocks_.end());
  blocks.insert(blocks.end(), blocks_to_search_.begin(), blocks_to_search_.end());
  for (const NodePos pos : queued_cells_) blocks.push_back(BlockPos::of(pos));
  std::sort(blocks.begin(), blocks.end());
  blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
  platform_.store.write(RecordKind::world, record_key, encode_blocks(blocks));
  has_unsaved_changes_ = false;
}

Node Liquids::read_or_await(NodePos pos) {
  const Node node = platform_.map.read_node_ignoring_light(pos);
  if (node.is_ignore() && world_area.contains(pos)) {
    has_unsaved_changes_ |= awaited_blocks_.insert(BlockPos::of(pos)).second;
  }
  return node;
}

void Liquids::queue_if_unsettled(NodePos pos, Node node) {
  if (is_flowing_liquid(node)) return queue(pos, node);
  if (!is_open_to_liquid(node)) return;
  if (const auto liquid = rules_.liquid_due(pos, node)) queue(pos, *liquid);
}

void Liquids::queue(NodePos pos, Node liquid) {
  // A cell waits for one visit at a time, and a later call does not move the time already set.
  if (!queued_cells_.insert(pos).second) return;

  // Slowness 3 waits 750 ms. Values out of range are clamped, so 0 waits 250 ms and 20 waits 1750
  // ms.
  const int delay = std::clamp(liquid.definition()->liquid_slowness, 1, max_slowness) * milliseconds_per_slowness;
  visits_.push({now_milliseconds_ + delay, pos});
  has_unsaved_changes_ = true;
}

/// The cells that touch the block may have been waiting for it too.
void Liquids::search_block(BlockPos pos) {
  // The block may have been unloaded since it was queued for the search, so it goes back to
  // waiting.
  if (!platform_.map.find_block(pos)) {
    awaited_blocks_.insert(pos);
    return;
  }

  const NodeArea area = pos.area();
  NodeArea{area.min - NodePos{1, 1, 1}, area.max + NodePos{1, 1, 1}}.for_each(
      [&](NodePos cell) { queue_if_unsettled(cell, platform_.map.read_node_ignoring_light(cell)); });
}

void Liquids::update(NodePos pos) {
  const Node node = read_or_await(pos);
  // The cell may have changed since it was queued. Sources and solid nodes are left as they are.
  if (!is_flowing_liquid(node) && !is_open_to_liquid(node)) return;
  // Read only to note the blocks that are not loaded: the rules read the map without noting
  // anything, and the flow would not be taken up again there.
  for (const NodePos offset : face_offsets) read_or_await(pos + offset);

  const std::optional<Node> liquid = rules_.liquid_due(pos, node);
  if (!liquid) {
    if (is_flowing_liquid(node)) platform_.map.exchange_node(pos, "air");
  } else if (!is_flowing_liquid(node) && !node.is_air()) {
    flood(pos, node, *liquid);
  } else if (liquid->type != node.type || liquid->param2 != node.param2) {
    platform_.map.exchange_node(pos, *liquid);
  }
}

void Liquids::flood(NodePos pos, Node node, Node liquid) {
  const NodeTypeDef& definition = *node.definition();
  bool is_kept_out = false;
  if (definition.handle_flood) {
    platform_.mods.run_as(definition.item.origin_mod,
                          [&] { is_kept_out = definition.handle_flood(platform_.game, pos, node, liquid); });
  }
  if (is_kept_out) return;

  // The handler may have put something else there.
  if (is_open_to_liquid(platform_.map.read_node_ignoring_light(pos))) platform_.map.write_node(pos, liquid);
}

}  // namespace terravox
