#include "platform/map/blocks/stored_names.hpp"

#include <algorithm>

#include "platform/items/item_table.hpp"
#include "support/records/bytes.hpp"

namespace terravox {

std::string_view StoredNames::of(ContentId id) {
  if (revision_ != items_.revision()) {
    texts_.clear();
    spans_.clear();
    revision_ = items_.revision();
  }
  if (id < spans_.size() && spans_[id].size != 0)
    return std::string_view(texts_).substr(spans_[id].start, spans_[id].size);
  return add(id);
}

std::string_view StoredNames::add(ContentId id) {
  ByteWriter writer;
  writer.write_text(items_.node_name_of_content_id(id));
  const Span span{.start = static_cast<std::uint32_t>(texts_.size()),
                  .size = static_cast<std::uint32_t>(writer.view().size())};
  texts_ += writer.view();
  spans_.resize(std::max<std::size_t>(spans_.size(), id + 1));
  spans_[id] = span;
  return std::string_view(texts_).substr(span.start, span.size);
}

}  // namespace terravox
