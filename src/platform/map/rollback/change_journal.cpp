/*
 * Keeps a growing list of node changes in the world store, cut into pages of fixed size. New
 * entries gather in the open page, which is written under its own number once it is full and by
 * `save` before that. The header record holds the format version and the count of full pages,
 * which is also the number of the open page, so the constructor needs only the header to find
 * where to go on. An entry's number follows from its page and its place there, which lets
 * `mark_reverted` find it again.
 */
#include "platform/map/rollback/change_journal.hpp"

#include <map>

#include <fmt/format.h>

#include "platform/items/item_table.hpp"
#include "platform/storage/world_store.hpp"
#include "support/errors.hpp"
#include "support/records/bytes.hpp"

namespace terravox {
namespace {

// Entry numbers and the pages already stored both depend on this: entry 600 is in page 600 / 256 =
// 2 at index 600 % 256 = 88.
constexpr std::uint64_t entries_per_page = 256;
constexpr std::uint64_t format_version = 1;
constexpr std::string_view header_key = "rollback";

std::string page_key(std::uint64_t page_number) {
  return fmt::format("{}:{}", header_key, page_number);
}

void write_entry(ByteWriter& writer, const JournalEntry& entry) {
  for (const int coordinate : {entry.pos.x, entry.pos.y, entry.pos.z}) writer.write_signed(coordinate);
  writer.write_text(entry.actor);
  writer.write_signed(entry.time);
  for (const auto* node : {&entry.old_node, &entry.new_node}) {
    writer.write_text(node->name);
    writer.write_unsigned(node->param2);
  }
  writer.write_text(entry.old_contents);
  writer.write_unsigned(entry.is_reverted ? 1 : 0);
}

// Reads in exactly the order in which `write_entry` writes, since the bytes carry no field names.
JournalEntry read_entry(ByteReader& reader) {
  JournalEntry entry;
  for (int* coordinate : {&entry.pos.x, &entry.pos.y, &entry.pos.z}) {
    *coordinate = static_cast<int>(reader.read_signed());
  }
  entry.actor = reader.read_text();
  entry.time = reader.read_signed();
  for (auto* node : {&entry.old_node, &entry.new_node}) {
    node->name = reader.read_text();
    require_sound_record(node->name.size() <= max_item_name_bytes, "a node name in it is too long");
    node->param2 = static_cast<std::uint8_t>(reader.read_unsigned());
  }
  entry.old_contents = reader.read_text();
  entry.is_reverted = reader.read_unsigned() != 0;
  return entry;
}

}  // namespace

ChangeJournal::ChangeJournal(WorldStore& store) : store_(store) {
  const auto full_page_count = store.read_decoded(RecordKind::world, header_key, [](std::string_view header) {
    ByteReader reader(header);
    reader.read_format(format_version);
    return reader.read_unsigned();
  });
  // Without a header nothing was ever saved, and the journal starts empty with page 0 open.
  if (!full_page_count) return;

  full_page_count_ = *full_page_count;
  open_page_ = read_page(full_page_count_);
}

void ChangeJournal::append(JournalEntry entry) {
  if (open_page_.size() == entries_per_page) {
    // The page is written under the count before the increment: the 257th entry sends the first
    // 256 out as page 0 and then opens page 1.
    write_page(full_page_count_++, open_page_);
    open_page_.clear();
  }
  open_page_.push_back(std::move(entry));
  has_unsaved_changes_ = true;
}

void ChangeJournal::walk_back(FunctionRef<Walk(const JournalEntry&, std::uint64_t number)> visit) const {
  // Starts at the open page, and the decrement in the condition lets the unsigned counter end
  // after page 0. With 600 entries the pages go 2, 1, 0, and the first number visited is 2 * 256 +
  // 87 = 599.
  for (std::uint64_t page_number = full_page_count_ + 1; page_number-- > 0;) {
    const Page page = page_number == full_page_count_ ? open_page_ : read_page(page_number);
    for (std::size_t index = page.size(); index-- > 0;) {
      if (visit(page[index], page_number * entries_per_page + index) == Walk::stop) return;
    }
  }
}

void ChangeJournal::mark_reverted(const std::vector<std::uint64_t>& numbers) {
  std::map<std::uint64_t, Page> changed_pages;
  for (const std::uint64_t number : numbers) {
    const std::uint64_t page_number = number / entries_per_page;
    Page& page = page_number == full_page_count_ ? open_page_ : changed_pages[page_number];
    // A full page is read on its first use only; later numbers in it find it filled in the map.
    if (page.empty()) page = read_page(page_number);
    page.at(number % entries_per_page).is_reverted = true;
    has_unsaved_changes_ = true;
  }
  // Full pages go to the store at once, each written once however many marks it got, while marks
  // in the open page wait for `save`.
  for (const auto& [page_number, page] : changed_pages) write_page(page_number, page);
}

void ChangeJournal::save() {
  if (!has_unsaved_changes_) return;

  ByteWriter header;
  header.write_unsigned(format_version);
  header.write_unsigned(full_page_count_);
  store_.write(RecordKind::world, header_key, header.take());
  write_page(full_page_count_, open_page_);
  has_unsaved_changes_ = false;
}

ChangeJournal::Page ChangeJournal::read_page(std::uint64_t page_number) const {
  const auto decode = [](std::string_view bytes) {
    Page page;
    for (ByteReader reader(bytes); !reader.at_end();) {
      require_sound_record(page.size() < entries_per_page, "a page of the rollback records holds too many changes");
      page.push_back(read_entry(reader));
    }
    return page;
  };
  std::optional<Page> page = store_.read_decoded(RecordKind::world, page_key(page_number), decode);
  // A gap is an error and not an empty page, as the header promises that the page exists.
  if (!page) {
    throw StorageError(
        fmt::format("A page of the rollback records in the world database {} is missing", store_.database_name()));
  }
  return std::move(*page);
}

void ChangeJournal::write_page(std::uint64_t page_number, const Page& page) {
  ByteWriter writer;
  for (const JournalEntry& entry : page) write_entry(writer, entry);
  store_.write(RecordKind::world, page_key(page_number), writer.take());
}

}  // namespace terravox
