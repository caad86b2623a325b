/*
 * Turns the cells and contents of map blocks, lists of entities and lists of names into compact
 * bytes and back. Each record opens with the format version, and a reader takes the fields in
 * exactly the order in which its writer puts them, so the two sides of a pair have to change
 * together. A block's cells go out as a palette of node names and then as planes of single bytes:
 * the palette indices, param1 and param2. For many blocks the work is split in two:
 * `BlockNodesBatch::add` takes down what a record needs, and `encode` makes the bytes from the
 * batch alone.
 */
#include "platform/map/blocks/block_records.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/items/item_table.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

// All kinds of record here share this one number, so raising it for one of them raises it for the
// others too.
constexpr std::uint64_t format_version = 1;
/// A larger palette needs a second plane, for the high bytes of its indices.
constexpr std::size_t max_narrow_palette = 256;
/// Each comes to life when its block does. The game warns at 64 in a block, and stores on.
constexpr std::uint64_t max_stored_entities = 1 << 16;

// For the records that start in a writer of their own. Those of blocks write the version
// themselves, into a writer that they are given.
ByteWriter begin_record() {
  ByteWriter writer;
  writer.write_unsigned(format_version);
  return writer;
}

ByteReader open_record(std::string_view bytes) {
  ByteReader reader(bytes);
  reader.read_format(format_version);
  return reader;
}

/// One byte of every cell. Like bytes side by side compress far better than whole cells do.
/// Many planes are all alike and keep a single byte, since thousands of records may be waiting to be compressed.
using Plane = std::array<char, nodes_per_block>;

// The length of the text tells the reader which form it has. The bytes 7 7 7 7 compare as 7 7 7
// against 7 7 7 and go out as a single 7. A plane of one cell compares no bytes at all, which
// counts as alike. The plane must not be empty, or the size less one would wrap around.
void write_plane(ByteWriter& writer, std::span<const char> plane) {
  // All bytes are alike when each is the next one: a comparison of whole words at a time.
  const bool is_uniform = std::memcmp(plane.data(), plane.data() + 1, plane.size() - 1) == 0;
  writer.write_text(std::string_view(plane.data(), is_uniform ? 1 : plane.size()));
}

// With the two sizes checked here, `byte_at` needs no check of its own for any index below
// `nodes_per_block`.
std::string_view read_plane(ByteReader& reader) {
  const std::string_view plane = reader.read_text();
  require_sound_record(plane.size() == 1 || plane.size() == nodes_per_block, "a plane of its cells has a wrong size");
  return plane;
}

// A plane of a single byte gives that byte for every index. The cast keeps bytes from 128 up
// positive when they are widened and joined into an index.
std::uint8_t byte_at(std::string_view plane, std::size_t index) {
  return static_cast<std::uint8_t>(plane[plane.size() == 1 ? 0 : index]);
}

/// Up to the planes: the names of the nodes among the rest, since content ids last only one run.
void write_nodes_head(ByteWriter& writer, int once_only_actions_passed, bool is_new, std::span<const ContentId> palette,
                      const StoredNameTable& names) {
  writer.write_unsigned(format_version);
  writer.write_unsigned(once_only_actions_passed);
  writer.write_unsigned(is_new ? 1 : 0);
  writer.write_unsigned(palette.size());
  // Written raw, while `read_cells` takes each name back with `read_text`: the table has to hold
  // the names in the form that `write_text` gives them, length included.
  for (const ContentId id : palette) writer.write_raw(names.find(id));
}

/// The cells' fields side by side, for a full block. Each cell is read as one word, and the lists may not overlap, so
/// that the compiler turns the loop into vector code.
void split_fields(const NodeCell* __restrict cells, ContentId* __restrict contents, char* __restrict param1,
                  char* __restrict param2) {
  // The shifts below rest on this layout and on the low byte coming first in memory. A cell with
  // content 0x0102, param1 0x0f and param2 0x03 is then the word 0x030f0102.
  static_assert(sizeof(NodeCell) == sizeof(std::uint32_t) && offsetof(NodeCell, param1) == 2 &&
                offsetof(NodeCell, param2) == 3);
  for (int index = 0; index < nodes_per_block; ++index) {
    std::uint32_t word;
    // Copied, because reading the cell through a pointer to an integer would break the language's
    // aliasing rules.
    std::memcpy(&word, &cells[index], sizeof(word));
    contents[index] = static_cast<ContentId>(word);
    // After the shift param2 still stands above param1, and the cast to one byte drops it.
    param1[index] = static_cast<char>(word >> 16);
    param2[index] = static_cast<char>(word >> 24);
  }
}

/// Each cell's content as its index in the palette: the low bytes, and the high ones where the palette is wide.
void write_indices(ByteWriter& writer, std::span<const ContentId> contents, std::span<const ContentId> palette) {
  // A plane has room for a full block, but a block kept as one cell fills only the first byte. The
  // rest is never set and must not be written.
  const auto filled = [&](const Plane& plane) { return std::span(plane).first(contents.size()); };
  Plane low_bytes;
  // Most often the one content of a block whose light varies.
  if (palette.size() == 1) {
    // With one palette entry every index is 0, so there is nothing to look up.
    low_bytes.fill(0);
    write_plane(writer, filled(low_bytes));
    return;
  }

  // The palette turned round, from content id to index, so that each cell costs one plain access:
  // the palette {5, 2, 9} gives ten entries, with 0 at 5, 1 at 2 and 2 at 9. The palette must not
  // be empty and must name every content of the cells. A missing id below the largest would pass
  // for index 0, and one above it would be read past the end.
  std::vector<std::uint16_t> palette_index(std::ranges::max(palette) + 1);
  for (std::size_t index = 0; index < palette.size(); ++index)
    palette_index[palette[index]] = static_cast<std::uint16_t>(index);
  for (std::size_t index = 0; index < contents.size(); ++index)
    low_bytes[index] = static_cast<char>(palette_index[contents[index]] & 0xff);
  write_plane(writer, filled(low_bytes));
  // 256 entries have the indices 0 to 255, which the low bytes hold alone. `read_cells` makes the
  // same test to know whether a second plane follows.
  if (palette.size() <= max_narrow_palette) return;

  Plane high_bytes;
  for (std::size_t index = 0; index < contents.size(); ++index)
    high_bytes[index] = static_cast<char>(palette_index[contents[index]] >> 8);
  write_plane(writer, filled(high_bytes));
}

// The cells are either a full block or a single cell that stands for all of them, and the planes
// written are as long as the cells given.
void write_planes(ByteWriter& writer, std::span<const NodeCell> cells, std::span<const ContentId> palette) {
  // The fields apart first, in vector code, and then the look-ups in the palette, which no vector code can do here.
  std::array<ContentId, nodes_per_block> contents;
  Plane param1;
  Plane param2;
  if (cells.size() == nodes_per_block) {
    split_fields(cells.data(), contents.data(), param1.data(), param2.data());
  } else {
    contents[0] = cells[0].content;
    param1[0] = static_cast<char>(cells[0].param1);
    param2[0] = static_cast<char>(cells[0].param2);
  }
  const std::span filled_contents = std::span(contents).first(cells.size());
  write_indices(writer, filled_contents, palette);
  write_plane(writer, std::span(param1).first(cells.size()));
  write_plane(writer, std::span(param2).first(cells.size()));
}

BlockCells read_cells(ByteReader& reader, ItemTable& items) {
  const std::uint64_t palette_size = reader.read_count();
  // A block cannot use more contents than it has cells, so a larger count is damage, and it is
  // caught before any name is read.
  require_sound_record(palette_size <= nodes_per_block, "its block names more nodes than it has cells");
  std::vector<ContentId> palette;
  for (auto left = palette_size; left > 0; --left) {
    const std::string_view name = reader.read_text();
    require_sound_record(name.size() <= max_item_name_bytes, "a node name in it is too long");
    // Where no id is to be had, the whole record is refused rather than read with some of its
    // nodes missing.
    const std::optional<ContentId> id = items.stored_content_id_of(name);
    require_sound_record(id.has_value(), "its node names would use up the content ids");
    // Names are kept in the order of the record, as the planes refer to them by place.
    palette.push_back(*id);
  }

  const std::string_view low_bytes = read_plane(reader);
  // The condition has to match the one in `write_indices`. Otherwise the planes after this one
  // would be taken for one another.
  const std::string_view high_bytes = palette.size() > max_narrow_palette ? read_plane(reader) : std::string_view();
  const std::string_view param1 = read_plane(reader);
  const std::string_view param2 = read_plane(reader);

  // Planes of both sizes may come together, as in a block of one content whose light varies. The
  // count is 1 only when all of them are single bytes; otherwise it is the full block, over which
  // `byte_at` spreads the single ones.
  const std::size_t count = std::max({low_bytes.size(), high_bytes.size(), param1.size(), param2.size()});
  CellArray cells(count);
  for (std::size_t index = 0; index < count; ++index) {
    // Index 300 is stored as the low byte 44 and the high byte 1, and comes back as 44 | 1 << 8.
    const std::size_t entry = byte_at(low_bytes, index) | (high_bytes.empty() ? 0 : byte_at(high_bytes, index) << 8);
    // Checked for each cell, since a damaged plane can hold any byte. An empty palette fails here
    // as well, at the first cell.
    require_sound_record(entry < palette.size(), "a cell names no node");
    cells[index] = {palette[entry], byte_at(param1, index), byte_at(param2, index)};
  }
  return count == 1 ? BlockCells(cells.front()) : BlockCells(std::move(cells));
}

int read_cell_index(ByteReader& reader) {
  const std::uint64_t index = reader.read_unsigned();
  // Compared while still unsigned and at full width, so that no huge number can turn into a valid
  // index through the cast.
  require_sound_record(index < nodes_per_block, "it names a cell outside the block");
  return static_cast<int>(index);
}

void write_metadata(ByteWriter& writer, const BlockMetadata& metadata) {
  // Empty entries are left out of the count as well as of the list, because the reader takes
  // exactly as many entries as the count says.
  writer.write_unsigned(std::ranges::count_if(metadata, [](const auto& entry) { return !entry.second.is_empty(); }));
  for (const auto& [index, data] : metadata) {
    if (data.is_empty()) continue;
    writer.write_unsigned(index);
    data.fields.write_to(writer);
    writer.write_unsigned(data.hidden_keys.size());
    for (const std::string& key : data.hidden_keys) writer.write_text(key);
    data.inventory.write_to(writer);
  }
}

BlockMetadata read_metadata(ByteReader& reader, ItemTable& items) {
  BlockMetadata metadata;
  for (auto left = reader.read_count(); left > 0; --left) {
    // If a record named a cell twice, both would land in the same entry: the later fields and
    // inventory replace the earlier ones, while the hidden keys add up.
    NodeData& data = metadata[read_cell_index(reader)];
    data.fields = Metadata::read_from(reader);
    for (auto keys = reader.read_count(); keys > 0; --keys) data.hidden_keys.emplace(reader.read_text());
    data.inventory = Inventory::read_from(reader, items);
  }
  return metadata;
}

/// A block of a field holds a timer for each crop, so they go in at once.
void write_timers(ByteWriter& writer, const FlatMap<int, ArmedTimer>& timers) {
  // The most that one timer can take. The loop below must put no more than this for each, so a
  // field added there has to be counted here.
  constexpr std::size_t max_timer_bytes = BytePlace::max_unsigned_bytes + 2 * BytePlace::double_bytes;
  writer.write_unsigned(timers.size());
  writer.write_in_place(timers.size() * max_timer_bytes, [&](BytePlace& place) {
    for (const auto& [index, timer] : timers) {
      place.put_unsigned(index);
      place.put_double(timer.timeout);
      place.put_double(timer.started_at);
    }
  });
}

FlatMap<int, ArmedTimer> read_timers(ByteReader& reader) {
  FlatMap<int, ArmedTimer> timers;
  for (auto left = reader.read_count(); left > 0; --left) {
    // The index comes first, as in `write_timers`, because it picks the entry that the two times
    // go into.
    ArmedTimer& timer = timers[read_cell_index(reader)];
    timer.timeout = reader.read_double();
    timer.started_at = reader.read_double();
  }
  return timers;
}

void write_entities(ByteWriter& writer, std::span<const StoredEntity> entities) {
  writer.write_unsigned(entities.size());
  for (const StoredEntity& entity : entities) {
    // Goes through `write_entity`, so that a list written in one go and one put together from
    // texts have the same bytes.
    write_entity(writer, {
                             .type_name = entity.type_name,
                             .position = entity.position,
                             .velocity = entity.velocity,
                             .heading = entity.heading,
                             .health = entity.health,
                             .static_data = entity.static_data,
                             .stored_at = entity.stored_at,
                         });
  }
}

std::vector<StoredEntity> read_entities(ByteReader& reader) {
  std::vector<StoredEntity> entities;
  for (auto left = reader.read_count(max_stored_entities); left > 0; --left) {
    StoredEntity& entity = entities.emplace_back();
    entity.type_name = reader.read_text();
    entity.position = reader.read_vector();
    entity.velocity = reader.read_vector();
    entity.heading = reader.read_double();
    entity.health = static_cast<int>(reader.read_signed());
    entity.static_data = reader.read_text();
    entity.stored_at = reader.read_double();
    // Only entities inside the world are stored, and they come to life as they stand.
    const bool is_sound = position_usable(entity.position) && entity.velocity.is_finite() &&
                          std::isfinite(entity.heading) && std::isfinite(entity.stored_at);
    require_sound_record(is_sound, "an entity in it is out of place");
  }
  return entities;
}

}  // namespace

// The single place that lays out an entity. `read_entities` reads the same fields in the same
// order, and a field added to one of them has to be added to the other.
void write_entity(ByteWriter& writer, const StoredEntityView& entity) {
  writer.write_text(entity.type_name);
  writer.write_vector(entity.position);
  writer.write_vector(entity.velocity);
  writer.write_double(entity.heading);
  writer.write_signed(entity.health);
  writer.write_text(entity.static_data);
  writer.write_double(entity.stored_at);
}

// The room is only a first guess: the lists still grow when more is added.
BlockNodesBatch::BlockNodesBatch(const Room& room) {
  palettes_.reserve(room.palette_entries);
  entries_.reserve(room.blocks);
}

// The entry keeps where its palette starts and how long it is, rather than a span, because adding
// the next palette may move the list.
std::size_t BlockNodesBatch::add(const MapBlock& block, StoredNames& names) {
  const std::span<const ContentId> palette = block.cells.contents();
  entries_.push_back({
      .once_only_actions_passed = block.once_only_actions_passed,
      .is_new = block.is_new,
      .palette_start = static_cast<std::uint32_t>(palettes_.size()),
      .palette_size = static_cast<std::uint32_t>(palette.size()),
      .names = names.with(palette),
      .cells = block.cells.share(),
  });
  // Comes after the entry, whose start is the length that the list had before. Palettes of 3 and 2
  // entries start at 0 and 3.
  palettes_.insert(palettes_.end(), palette.begin(), palette.end());
  return entries_.size() - 1;
}

// Reads nothing but the batch, so the blocks may change or go meanwhile. Every `add` has to be
// done before another thread encodes, since adding can move the lists. `place` must be one that
// `add` returned.
std::string BlockNodesBatch::encode(std::size_t place) const {
  const Entry& entry = entries_[place];
  const auto palette = std::span(palettes_).subspan(entry.palette_start, entry.palette_size);
  ByteWriter writer;
  write_nodes_head(writer, entry.once_only_actions_passed, entry.is_new, palette, *entry.names);
  write_planes(writer, entry.cells.cells(), palette);
  return writer.take();
}

// Gives the same layout as the batch through the same helpers, but sets up its stored names anew
// for each call.
std::string encode_block_nodes(const MapBlock& block, const ItemTable& items) {
  const std::span<const ContentId> palette = block.cells.contents();
  StoredNames names(items);
  ByteWriter writer;
  write_nodes_head(writer, block.once_only_actions_passed, block.is_new, palette, *names.with(palette));
  write_planes(writer, block.cells.cells(), palette);
  return writer.take();
}

// Fills in the block as it reads, so a record that turns out damaged midway leaves it partly
// changed.
void decode_block_nodes(std::string_view bytes, MapBlock& block, ItemTable& items) {
  ByteReader reader = open_record(bytes);
  block.once_only_actions_passed = static_cast<int>(reader.read_unsigned());
  block.is_new = reader.read_unsigned() != 0;
  block.cells = read_cells(reader, items);
  // Bytes left over mean that the fields were not read as they were written, even if each of them
  // looked sound.
  require_sound_record(reader.at_end(), "bytes follow its end");
}

std::string encode_block_contents(const MapBlock& block) {
  ByteWriter writer;
  encode_block_contents(block, writer);
  return writer.take();
}

void encode_block_contents(const MapBlock& block, ByteWriter& writer) {
  // `begin_record` would make a writer of its own, but here the record has to follow what the
  // given one already holds.
  writer.write_unsigned(format_version);
  // Says whether a time follows, so that a block last active at time 0 stays apart from one that
  // never was.
  writer.write_unsigned(block.last_active_at ? 1 : 0);
  if (block.last_active_at) writer.write_double(*block.last_active_at);
  write_metadata(writer, block.metadata);
  write_timers(writer, block.timers);
  write_entities(writer, block.stored_entities);
}

void decode_block_contents(std::string_view bytes, MapBlock& block, ItemTable& items) {
  ByteReader reader = open_record(bytes);
  // Without a time in the record the block keeps the one it came with, so it should come with
  // none.
  if (reader.read_unsigned() != 0) block.last_active_at = reader.read_double();
  block.metadata = read_metadata(reader, items);
  block.timers = read_timers(reader);
  block.stored_entities = read_entities(reader);
  require_sound_record(reader.at_end(), "bytes follow its end");
}

std::string encode_entities(std::span<const StoredEntity> entities) {
  ByteWriter writer = begin_record();
  write_entities(writer, entities);
  return writer.take();
}

// The count is given apart, as one text may hold several entities or none: texts of 5, 0 and 2
// entities need a count of 7. Nothing here compares the two, and a wrong count would make a record
// that cannot be read back properly.
std::string encode_entities(std::uint64_t count, std::span<const std::string> written) {
  ByteWriter writer = begin_record();
  std::size_t size = 0;
  for (const std::string& text : written) size += text.size();
  // Room for the version, the longest possible count and all the texts, so that the appending need
  // not move what is already written.
  writer.reserve(writer.view().size() + BytePlace::max_unsigned_bytes + size);
  writer.write_unsigned(count);
  for (const std::string& text : written) writer.write_raw(text);
  return writer.take();
}

std::vector<StoredEntity> decode_entities(std::string_view bytes) {
  ByteReader reader = open_record(bytes);
  return read_entities(reader);
}

// No count is written: the names simply run to the end of the record, so nothing else can follow
// them.
std::string encode_names(std::span<const std::string> names) {
  ByteWriter writer = begin_record();
  for (const std::string& name : names) writer.write_text(name);
  return writer.take();
}

std::vector<std::string> decode_names(std::string_view bytes) {
  std::vector<std::string> names;
  // Stops where the bytes end, and so gives an empty list for a record that holds only its
  // version.
  for (ByteReader reader = open_record(bytes); reader.another_follows();) names.emplace_back(reader.read_text());
  return names;
}

}  // namespace terravox
