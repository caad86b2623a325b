#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/item_type.hpp"

namespace terravox {

class ItemTable;

/// The names of the content ids as a block's palette stores them, each length and name side by side in one text.
/// A checkpoint writes the palettes of a thousand blocks: from here they read a few kilobytes, where each entry would
/// otherwise reach for its item record and then for its name.
class StoredNames {
 public:
  explicit StoredNames(const ItemTable& items) : items_(items) {}

  /// The name as `ByteWriter::write_text` writes it. Valid until the next call.
  std::string_view of(ContentId id);

 private:
  struct Span {
    std::uint32_t start = 0;
    /// Nothing is known of the id while it is 0: a stored name takes at least its length's byte.
    std::uint32_t size = 0;
  };

  std::string_view add(ContentId id);

  const ItemTable& items_;
  /// An alias may give an id another name, which the table counts as a change.
  std::uint64_t revision_ = 0;
  std::string texts_;
  std::vector<Span> spans_;
};

}  // namespace terravox
