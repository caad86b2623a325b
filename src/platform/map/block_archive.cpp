/*
 * Moves map blocks between memory and the world store. A block has up to two records under the
 * same key, one for its nodes and one for its contents, and each is written only when its own
 * change flag is set. The active entities of the whole world form one further record.
 */
#include "platform/map/block_archive.hpp"

#include <set>

#include <fmt/format.h>

#include "platform/map/block_records.hpp"
#include "platform/server/clock.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/function_ref.hpp"
#include "support/position_text.hpp"

namespace terravox {
namespace {

constexpr std::string_view active_entities_key = "active_entities";

std::string key_of(BlockPos pos) {
  return fmt::format("{},{},{}", pos.x, pos.y, pos.z);
}

// The parsed numbers count blocks, not nodes, although they pass through a NodePos: "1,-2,3" gives
// the block {1, -2, 3}.
BlockPos position_of_key(std::string_view key) {
  const std::optional<Vec3> position = parse_position(key);
  if (!position) throw StorageError(fmt::format("a map block has the damaged key \"{}\"", key));

  const NodePos whole = nearest_node(*position);
  return {whole.x, whole.y, whole.z};
}

/// False when there is no such record. An error in it names the block.
bool read_record(WorldStore& store, RecordKind kind, BlockPos pos, FunctionRef<void(std::string_view)> decode) {
  const std::optional<std::string> bytes = store.read(kind, key_of(pos));
  if (!bytes) return false;

  // Only a StorageError from the decoding gains the block's key; other exceptions pass through
  // unchanged.
  try {
    decode(*bytes);
  } catch (const StorageError& error) {
    throw StorageError(fmt::format("cannot read map block ({}): {}", key_of(pos), error.what()));
  }
  return true;
}

}  // namespace

bool BlockArchive::has_nodes(BlockPos pos) const {
  return platform_.store.read(RecordKind::block_nodes, key_of(pos)).has_value();
}

std::optional<MapBlock> BlockArchive::read(BlockPos pos) const {
  MapBlock block{.pos = pos};
  const auto decode = [&](std::string_view bytes) { decode_block_nodes(bytes, block, platform_.item_table); };
  // The nodes decide whether a block exists: without them the result is empty, even if a contents
  // record is there. Missing contents are no error.
  if (!read_record(platform_.store, RecordKind::block_nodes, pos, decode)) return std::nullopt;

  read_contents(block);
  return block;
}

void BlockArchive::read_contents(MapBlock& block) const {
  read_record(platform_.store, RecordKind::block_contents, block.pos,
              [&](std::string_view bytes) { decode_block_contents(bytes, block, platform_.item_table); });
}

std::vector<BlockPos> BlockArchive::positions() const {
  // The set merges a block that has both records into one position and puts the result in order.
  std::set<BlockPos> positions;
  for (const RecordKind kind : {RecordKind::block_nodes, RecordKind::block_contents}) {
    for (const std::string& key : platform_.store.keys(kind)) positions.insert(position_of_key(key));
  }
  return {positions.begin(), positions.end()};
}

void BlockArchive::write_changes(MapBlock& block) {
  if (block.changes.has_nodes()) {
    platform_.store.write(RecordKind::block_nodes, key_of(block.pos), encode_block_nodes(block, platform_.item_table));
    // Cleared only after the write, so that a block whose write throws still counts as changed.
    block.changes.clear_nodes();
  }
  if (block.changes.has_contents()) {
    // Set before the encoding, which reads the block. An idle block keeps the time it had.
    if (block.is_active) block.last_active_at = platform_.clock.game_seconds();
    platform_.store.write(RecordKind::block_contents, key_of(block.pos), encode_block_contents(block));
    block.changes.clear_contents();
  }
}

void BlockArchive::erase(BlockPos pos) {
  platform_.store.erase(RecordKind::block_nodes, key_of(pos));
  platform_.store.erase(RecordKind::block_contents, key_of(pos));
}

std::vector<StoredEntity> BlockArchive::read_active_entities() const {
  const std::optional<std::string> bytes = platform_.store.read(RecordKind::world, active_entities_key);
  return bytes ? decode_entities(*bytes) : std::vector<StoredEntity>();
}

// Replaces the whole record, so the span must hold every entity that is to be kept.
void BlockArchive::write_active_entities(std::span<const StoredEntity> entities) {
  platform_.store.write(RecordKind::world, active_entities_key, encode_entities(entities));
}

}  // namespace terravox
