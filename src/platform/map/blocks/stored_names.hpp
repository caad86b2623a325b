#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/item_type.hpp"

namespace terravox {

class ItemTable;

/// The names of content ids as a block's palette stores them, each length and name side by side in one text. A
/// checkpoint writes the palettes of a thousand blocks: from here they read a few kilobytes, where each entry would
/// otherwise reach for its item record and then for its name. Once shared, a table never changes, so that the
/// store's worker can write the palettes while the step goes on.
class StoredNameTable {
 public:
  /// The name as `ByteWriter::write_text` writes it; empty for an id that the table does not hold.
  std::string_view find(ContentId id) const {
    if (id >= spans_.size()) return {};
    return std::string_view(texts_).substr(spans_[id].start, spans_[id].size);
  }

 private:
  friend class StoredNames;

  struct Span {
    std::uint32_t start = 0;
    /// Nothing is known of the id while it is 0: a stored name takes at least its length's byte.
    std::uint32_t size = 0;
  };

  void add(ContentId id, std::string_view stored_name);

  std::string texts_;
  std::vector<Span> spans_;
};

/// Keeps the table of stored names up to date with the item table, adding the names of ids as they are asked for.
class StoredNames {
 public:
  explicit StoredNames(const ItemTable& items) : items_(items) {}

  /// A table that holds the names of all of `ids`, read by any thread while it lasts: it never changes.
  std::shared_ptr<const StoredNameTable> with(std::span<const ContentId> ids);
  /// The name as `ByteWriter::write_text` writes it. Valid until the next call.
  std::string_view of(ContentId id) { return with({&id, 1})->find(id); }

 private:
  /// Before a change: a table that another holder may be reading is copied first.
  StoredNameTable& own_table();

  const ItemTable& items_;
  /// An alias may give an id another name, which the table counts as a change.
  std::uint64_t revision_ = 0;
  std::shared_ptr<StoredNameTable> table_ = std::make_shared<StoredNameTable>();
};

}  // namespace terravox
