/*
 * Builds a table of encoded node names, adding only those asked for, and shares it as a read-only
 * snapshot. A changed item revision starts a new table.
 */
#include "platform/map/blocks/stored_names.hpp"

#include <algorithm>
#include <atomic>

#include "platform/items/item_table.hpp"
#include "support/records/bytes.hpp"

namespace terravox {

void StoredNameTable::add(ContentId id, std::string_view stored_name) {
  const Span span{.start = static_cast<std::uint32_t>(texts_.size()),
                  .size = static_cast<std::uint32_t>(stored_name.size())};
  texts_ += stored_name;
  // Ids may come in any order: adding 7 to a table of three spans makes eight, with 3 to 6 left
  // empty.
  spans_.resize(std::max<std::size_t>(spans_.size(), id + 1));
  spans_[id] = span;
}

std::shared_ptr<const StoredNameTable> StoredNames::with(std::span<const ContentId> ids) {
  if (revision_ != items_.revision()) {
    table_ = std::make_shared<StoredNameTable>();
    revision_ = items_.revision();
  }
  for (const ContentId id : ids) {
    if (!table_->find(id).empty()) continue;
    ByteWriter writer;
    writer.write_text(items_.node_name_of_content_id(id));
    own_table().add(id, writer.view());
  }
  return table_;
}

StoredNameTable& StoredNames::own_table() {
  // A table that someone else still holds is copied first, so that adding names leaves their
  // snapshot as it was.
  if (table_.use_count() > 1) table_ = std::make_shared<StoredNameTable>(*table_);
  // The other holders may have read it on another thread until they let it go.
  std::atomic_thread_fence(std::memory_order_acquire);
  return *table_;
}

}  // namespace terravox
