#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/storage/world_store.hpp"
#include "support/function_ref.hpp"
#include "support/records/bytes.hpp"

namespace terravox {

/// Records written one after another into one text, each read as its own: a checkpoint's many records of one kind
/// then take one allocation in all, where each would otherwise be copied out into a text of its own.
class ByteBatch final : public RecordBatch {
 public:
  ByteBatch() = default;
  /// With room for this many bytes.
  explicit ByteBatch(std::size_t room) { writer_.reserve(room); }

  /// Writes one record by appending it to the writer, and gives its place.
  std::size_t add(FunctionRef<void(ByteWriter&)> write);
  std::string encode(std::size_t place) const override;
  /// Of all the records, for the room of the next batch.
  std::size_t byte_count() const { return writer_.view().size(); }
  /// Empties it for another batch, keeping its room.
  void clear();

 private:
  struct Span {
    std::size_t start;
    std::size_t size;
  };

  ByteWriter writer_;
  std::vector<Span> records_;
};

}  // namespace terravox
