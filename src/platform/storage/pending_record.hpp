#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/storage/world_store.hpp"
#include "support/function_ref.hpp"

namespace terravox {

/// A record between its write and its commit: its bytes, or the `RecordEncoder` or the place in a `RecordBatch` that
/// makes them.
class PendingRecord {
 public:
  explicit PendingRecord(std::string bytes) : source_(std::move(bytes)) {}
  explicit PendingRecord(RecordEncoder encode) : source_(std::move(encode)) {}
  PendingRecord(std::shared_ptr<const RecordBatch> batch, std::size_t place)
      : source_(BatchPlace{std::move(batch), place}) {}

  /// Encodes anew on each call for a record that is not held as bytes, so that a read finds what the worker stores.
  std::string bytes() const {
    if (const auto* held = std::get_if<std::string>(&source_)) return *held;
    return encoded();
  }
  /// The same without a copy of bytes that are held.
  void use_bytes(FunctionRef<void(std::string_view)> use) const {
    if (const auto* held = std::get_if<std::string>(&source_)) {
      use(*held);
    } else {
      use(encoded());
    }
  }

 private:
  struct BatchPlace {
    std::shared_ptr<const RecordBatch> batch;
    std::size_t place;
  };

  std::string encoded() const {
    if (const auto* in_batch = std::get_if<BatchPlace>(&source_)) return in_batch->batch->encode(in_batch->place);
    return std::get<RecordEncoder>(source_)();
  }

  std::variant<std::string, RecordEncoder, BatchPlace> source_;
};

}  // namespace terravox
