#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/map/blocks/stored_names.hpp"
#include "platform/map/map_block.hpp"
#include "platform/platform.hpp"
#include "support/records/bytes.hpp"

namespace terravox {

// The bytes of the map's records. Decoding throws `StorageError` for a record that is damaged or too new.

/// The cells, with their names in a palette, since content ids last only one run.
std::string encode_block_nodes(const MapBlock& block, const ItemTable& items);

/// What the record of a block's cells needs, taken in a moment so that the encoding can follow on another thread.
/// The names, which need the item table, are written at once.
struct BlockNodesCopy {
  std::string head;
  BlockCells cells;
};
BlockNodesCopy copy_block_nodes(const MapBlock& block, const ItemTable& items);
/// The same, with the names taken from `names` and written into `writer` first, which is cleared.
BlockNodesCopy copy_block_nodes(const MapBlock& block, StoredNames& names, ByteWriter& writer);
std::string encode_block_nodes(const BlockNodesCopy& copy);
void decode_block_nodes(std::string_view bytes, MapBlock& block, ItemTable& items);

/// The metadata, the timers, the stored entities and the time of the last activity.
std::string encode_block_contents(const MapBlock& block);
/// The same into `writer`, which is cleared first.
void encode_block_contents(const MapBlock& block, ByteWriter& writer);
void decode_block_contents(std::string_view bytes, MapBlock& block, ItemTable& items);

std::string encode_entities(std::span<const StoredEntity> entities);
std::vector<StoredEntity> decode_entities(std::string_view bytes);

std::string encode_names(std::span<const std::string> names);
std::vector<std::string> decode_names(std::string_view bytes);

}  // namespace terravox
