#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/storage/world_store.hpp"
#include "support/function_ref.hpp"

namespace terravox {

/// A record between its write and its commit: its bytes, or the `RecordEncoder` that makes them.
class PendingRecord {
 public:
  explicit PendingRecord(std::string bytes) : source_(std::move(bytes)) {}
  explicit PendingRecord(RecordEncoder encode) : source_(std::move(encode)) {}

  /// Encodes anew on each call for a record that holds its encoder, so that a read finds what the worker stores.
  std::string bytes() const {
    if (const auto* held = std::get_if<std::string>(&source_)) return *held;
    return std::get<RecordEncoder>(source_)();
  }
  /// The same without a copy of bytes that are held.
  void use_bytes(FunctionRef<void(std::string_view)> use) const {
    if (const auto* held = std::get_if<std::string>(&source_)) {
      use(*held);
    } else {
      use(std::get<RecordEncoder>(source_)());
    }
  }

 private:
  std::variant<std::string, RecordEncoder> source_;
};

}  // namespace terravox
