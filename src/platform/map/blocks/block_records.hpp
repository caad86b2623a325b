#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/map/blocks/stored_names.hpp"
#include "platform/map/map_block.hpp"
#include "platform/platform.hpp"
#include "platform/storage/world_store.hpp"
#include "support/records/bytes.hpp"

namespace terravox {

// The bytes of the map's records. Decoding throws `StorageError` for a record that is damaged or too new.

/// The cells, with their names in a palette, since content ids last only one run.
std::string encode_block_nodes(const MapBlock& block, const ItemTable& items);

/// What the records of many blocks' cells need, taken in a moment so that the encoding can follow on another thread:
/// the cells are shared with the blocks until either is written to, and the names with the table of stored names.
/// All blocks' palettes lie in one list, so that a checkpoint of a thousand blocks allocates nothing for each.
class BlockNodesBatch final : public RecordBatch {
 public:
  /// What the lists hold, so that the next batch can take its room at once.
  struct Room {
    std::size_t palette_entries = 0;
    std::size_t blocks = 0;
  };

  BlockNodesBatch() = default;
  explicit BlockNodesBatch(const Room& room);

  Room room() const { return {palettes_.size(), entries_.size()}; }
  /// The place of the block's record.
  std::size_t add(const MapBlock& block, StoredNames& names);
  std::string encode(std::size_t place) const override;

 private:
  struct Entry {
    int once_only_actions_passed;
    bool is_new;
    std::uint32_t palette_start;
    std::uint32_t palette_size;
    std::shared_ptr<const StoredNameTable> names;
    SharedCells cells;
  };

  std::vector<ContentId> palettes_;
  std::vector<Entry> entries_;
};
void decode_block_nodes(std::string_view bytes, MapBlock& block, ItemTable& items);

/// The metadata, the timers, the stored entities and the time of the last activity.
std::string encode_block_contents(const MapBlock& block);
/// The same after what `writer` holds.
void encode_block_contents(const MapBlock& block, ByteWriter& writer);
void decode_block_contents(std::string_view bytes, MapBlock& block, ItemTable& items);

std::string encode_entities(std::span<const StoredEntity> entities);
/// One entity of a list that `encode_entities` below closes.
void write_entity(ByteWriter& writer, const StoredEntityView& entity);
/// The same record for `count` entities that `write_entity` wrote, one after another, into the texts in turn.
std::string encode_entities(std::uint64_t count, std::span<const std::string> written);
std::vector<StoredEntity> decode_entities(std::string_view bytes);

std::string encode_names(std::span<const std::string> names);
std::vector<std::string> decode_names(std::string_view bytes);

}  // namespace terravox
