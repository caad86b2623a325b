#include "platform/map/blocks/block_archive.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <exception>
#include <memory>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "platform/map/blocks/block_records.hpp"
#include "platform/map/blocks/contents_prefetch.hpp"
#include "platform/server/clock.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/function_ref.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

constexpr std::string_view active_entities_key = "active_entities";
/// The contents that a checkpoint encodes beside the entities come in parts of this many blocks, so that the calling
/// thread, once its own work is done, takes the parts that a helper which woke late has not begun, and waits for no
/// more than a short one.
constexpr std::size_t blocks_per_contents_part = 16;
/// Three numbers of up to eleven characters and two commas.
constexpr std::size_t max_key_size = 3 * 11 + 2;

/// "x,y,z". A checkpoint names a thousand blocks, so the digits go straight into the key's own short text.
std::string key_of(BlockPos pos) {
  std::array<char, max_key_size> key;
  // Each number leaves room for the comma after it.
  char* const end = key.data() + key.size();
  char* place = std::to_chars(key.data(), end - 1, pos.x).ptr;
  *place++ = ',';
  place = std::to_chars(place, end - 1, pos.y).ptr;
  *place++ = ',';
  place = std::to_chars(place, end, pos.z).ptr;
  return {key.data(), place};
}

BlockPos position_of_key(const WorldStore& store, std::string_view key) {
  const std::optional<Vec3> position = parse_position(key);
  if (!position) {
    throw StorageError(
        fmt::format("A map block in the world database {} has the damaged key \"{}\"", store.database_name(), key));
  }

  const NodePos whole = nearest_node(*position);
  return {whole.x, whole.y, whole.z};
}

std::vector<std::string> keys_of(std::span<const BlockPos> positions) {
  std::vector<std::string> keys;
  keys.reserve(positions.size());
  for (const BlockPos pos : positions) keys.push_back(key_of(pos));
  return keys;
}

/// Whether the store has let go of what the archive shared with it, which may then be written over.
template <typename Shared>
bool is_released(const std::shared_ptr<Shared>& shared) {
  if (shared.use_count() > 1) return false;
  // The worker's last read of it comes before its release, which the count has seen.
  std::atomic_thread_fence(std::memory_order_acquire);
  return true;
}

/// False when there is no such record.
bool read_record(WorldStore& store, RecordKind kind, BlockPos pos, FunctionRef<void(std::string_view)> decode) {
  return store.read_into(kind, key_of(pos), decode);
}

}  // namespace

bool BlockArchive::has_nodes(BlockPos pos) const {
  return platform_.store.read(RecordKind::block_nodes, key_of(pos)).has_value();
}

std::vector<bool> BlockArchive::have_nodes(std::span<const BlockPos> positions) const {
  std::vector<bool> found(positions.size());
  platform_.store.read_each_into(RecordKind::block_nodes, keys_of(positions),
                                 [&](std::size_t place, std::string_view) { found[place] = true; });
  return found;
}

std::optional<MapBlock> BlockArchive::read(BlockPos pos) const {
  MapBlock block{.pos = pos};
  const auto decode = [&](std::string_view bytes) { decode_block_nodes(bytes, block, platform_.item_table); };
  if (!read_record(platform_.store, RecordKind::block_nodes, pos, decode)) return std::nullopt;

  read_contents(block);
  return block;
}

void BlockArchive::read_contents(MapBlock& block) const {
  read_record(platform_.store, RecordKind::block_contents, block.pos,
              [&](std::string_view bytes) { decode_block_contents(bytes, block, platform_.item_table); });
}

void BlockArchive::read_contents(std::span<MapBlock> blocks) const {
  std::vector<BlockPos> positions;
  positions.reserve(blocks.size());
  for (const MapBlock& block : blocks) positions.push_back(block.pos);
  platform_.store.read_each_into(RecordKind::block_contents, keys_of(positions),
                                 [&](std::size_t place, std::string_view bytes) {
                                   decode_block_contents(bytes, blocks[place], platform_.item_table);
                                 });
}

std::vector<BlockPos> BlockArchive::positions() const {
  std::set<BlockPos> positions;
  for (const RecordKind kind : {RecordKind::block_nodes, RecordKind::block_contents}) {
    for (const std::string& key : platform_.store.keys(kind)) positions.insert(position_of_key(platform_.store, key));
  }
  return {positions.begin(), positions.end()};
}

void BlockArchive::write_changes(MapBlock& block) {
  if (block.changes.has_nodes()) {
    platform_.store.write(RecordKind::block_nodes, key_of(block.pos), encode_block_nodes(block, platform_.item_table));
    block.changes.clear_nodes();
  }
  write_contents(block);
}

void BlockArchive::write_changes_later(MapBlock& block) {
  if (block.changes.has_nodes()) later_nodes_.push_back(&block);
  if (!block.changes.has_contents()) return;

  note_activity(block);
  later_contents_.push_back(&block);
  block.changes.clear_contents();
}

/// Each block's cells are shared with the batch, not copied. None of what this reads or changes is what the crew's
/// helpers read meanwhile, which is the blocks' contents and the objects.
void BlockArchive::store_later_nodes() {
  constexpr std::size_t palettes_ahead = 4;
  const std::vector<MapBlock*> blocks = std::exchange(later_nodes_, {});
  if (blocks.empty()) return;

  const auto batch = std::make_shared<BlockNodesBatch>(last_nodes_room_);
  for (std::size_t index = 0, count = blocks.size(); index < count; ++index) {
    if (index + palettes_ahead < count) blocks[index + palettes_ahead]->cells.prefetch_palette();
    MapBlock& block = *blocks[index];
    platform_.store.write_later(RecordKind::block_nodes, key_of(block.pos), batch, batch->add(block, stored_names_));
    block.changes.clear_nodes();
  }
  last_nodes_room_ = batch->room();
}

/// The entities' shares come first among the tasks, since each takes longer than a part of the contents. Whatever
/// fails, the contents are handed to the store, as the nodes were: their blocks count as stored already, and may be
/// gone by the next checkpoint.
void BlockArchive::finish_later_writes(EntitySnapshot snapshot, FunctionRef<void()> beside) {
  const std::size_t share_count = snapshot.share_count;
  std::vector<EntityShare> shares(share_count);
  const std::shared_ptr<EntityTexts> texts = take_entity_texts(share_count);
  const std::size_t count = later_contents_.size();
  std::vector<std::shared_ptr<ByteBatch>> parts =
      take_contents_parts((count + blocks_per_contents_part - 1) / blocks_per_contents_part);
  std::exception_ptr failure;
  // The store is handed the records in the same order as ever: the cells, the rest, then the contents, which it
  // takes as parts that the crew may still be encoding.
  const auto own = [&] {
    try {
      store_later_nodes();
      beside();
    } catch (...) {
      failure = std::current_exception();
    }
    store_later_contents(parts);
  };
  try {
    crew_.run_beside(own, static_cast<int>(share_count + parts.size()), [&](int task, int worker) {
      const auto index = static_cast<std::size_t>(task);
      if (index < share_count) {
        write_entity_share(snapshot, index, worker, (*texts)[index], shares[index]);
      } else {
        encode_later_contents(index - share_count, *parts[index - share_count]);
      }
    });
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
  keep_contents_parts(std::move(parts));
  store_active_entities(shares, texts);
  if (failure) std::rethrow_exception(failure);
}

void BlockArchive::store_later_contents(const std::vector<std::shared_ptr<ByteBatch>>& parts) {
  for (std::size_t index = 0, count = later_contents_.size(); index < count; ++index) {
    platform_.store.write_later(RecordKind::block_contents, key_of(later_contents_[index]->pos),
                                parts[index / blocks_per_contents_part], index % blocks_per_contents_part);
  }
}

void BlockArchive::keep_contents_parts(std::vector<std::shared_ptr<ByteBatch>> parts) {
  later_contents_.clear();
  if (parts.empty()) return;

  const std::size_t most_bytes = std::ranges::max(parts, {}, &ByteBatch::byte_count)->byte_count();
  // With room to spare: one more byte than the last part held would copy the whole text as it grew.
  last_contents_part_room_ = most_bytes + most_bytes / 4;
  contents_parts_ = std::move(parts);
}

std::vector<std::shared_ptr<ByteBatch>> BlockArchive::take_contents_parts(std::size_t count) {
  std::vector<std::shared_ptr<ByteBatch>> parts;
  parts.reserve(count);
  for (std::shared_ptr<ByteBatch>& kept : contents_parts_) {
    if (parts.size() == count) break;
    if (!is_released(kept)) continue;
    kept->clear();
    parts.push_back(std::move(kept));
  }
  contents_parts_.clear();
  while (parts.size() < count) parts.push_back(std::make_shared<ByteBatch>(last_contents_part_room_));
  return parts;
}

/// The blocks lie scattered in memory, each with a tree of small allocations, so what the encoding reads is asked for
/// in two rounds a few blocks ahead.
void BlockArchive::encode_later_contents(std::size_t part, ByteBatch& batch) const {
  constexpr std::size_t outline_ahead = 4;
  constexpr std::size_t detail_ahead = 2;
  const std::size_t count = later_contents_.size();
  const std::size_t first = part * blocks_per_contents_part;
  const std::size_t end = std::min(first + blocks_per_contents_part, count);
  // Into the next part too, which this thread most often takes next.
  for (std::size_t index = first; index < end; ++index) {
    if (index + outline_ahead < count) prefetch_contents_outline(*later_contents_[index + outline_ahead]);
    if (index + detail_ahead < count) prefetch_contents_detail(*later_contents_[index + detail_ahead]);
    batch.add([&](ByteWriter& writer) { encode_block_contents(*later_contents_[index], writer); });
  }
}

void BlockArchive::write_contents(MapBlock& block) {
  if (!block.changes.has_contents()) return;
  note_activity(block);
  record_writer_.clear();
  encode_block_contents(block, record_writer_);
  platform_.store.write(RecordKind::block_contents, key_of(block.pos), std::string(record_writer_.view()));
  block.changes.clear_contents();
}

void BlockArchive::note_activity(MapBlock& block) const {
  if (block.is_active) block.last_active_at = platform_.clock.game_seconds();
}

void BlockArchive::erase(BlockPos pos) {
  platform_.store.erase(RecordKind::block_nodes, key_of(pos));
  platform_.store.erase(RecordKind::block_contents, key_of(pos));
}

std::vector<StoredEntity> BlockArchive::read_active_entities() const {
  return platform_.store.read_decoded(RecordKind::world, active_entities_key, decode_entities)
      .value_or(std::vector<StoredEntity>());
}

void BlockArchive::clear_active_entities() {
  platform_.store.write(RecordKind::world, active_entities_key, encode_entities({}));
}

/// A text of the last record is written over, once the store has let it go: a new one would fault in each of its
/// pages again.
std::shared_ptr<BlockArchive::EntityTexts> BlockArchive::take_entity_texts(std::size_t count) {
  std::shared_ptr<EntityTexts> texts =
      entity_texts_ && is_released(entity_texts_) ? std::move(entity_texts_) : std::make_shared<EntityTexts>();
  entity_texts_ = nullptr;
  texts->resize(count);
  return texts;
}

void BlockArchive::write_entity_share(const EntitySnapshot& snapshot, std::size_t share, int worker, std::string& text,
                                      EntityShare& outcome) {
  ByteWriter writer(std::move(text));
  // With room to spare, as for the contents.
  writer.reserve(last_entity_share_room_);
  outcome.failure =
      snapshot.take_share(share, rooms_[static_cast<std::size_t>(worker)], [&](const StoredEntityView& entity) {
        write_entity(writer, entity);
        ++outcome.count;
      });
  text = writer.take();
}

/// The record begins with the count of the entities, known only once they are written: the store's worker puts the
/// shares together behind it, so that the step copies none of them.
void BlockArchive::store_active_entities(std::span<const EntityShare> shares, std::shared_ptr<EntityTexts> texts) {
  std::uint64_t count = 0;
  for (const EntityShare& share : shares) {
    if (share.failure) share.failure->raise(platform_.mods);
    count += share.count;
  }
  const std::size_t most_bytes = texts->empty() ? 0 : std::ranges::max(*texts, {}, &std::string::size).size();
  last_entity_share_room_ = most_bytes + most_bytes / 4;
  entity_texts_ = texts;
  platform_.store.write_later(RecordKind::world, active_entities_key,
                              [count, written = std::shared_ptr<const EntityTexts>(std::move(texts))] {
                                return encode_entities(count, *written);
                              });
}

}  // namespace terravox
