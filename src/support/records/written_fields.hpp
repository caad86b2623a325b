#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "support/records/saved_fields.hpp"

// A struct's stored members as bytes that are alike exactly when `RecordWriter` writes them alike: a number as its
// bits, since 0 and -0 compare equal but are written apart, and a text or a list with its length first, so that no two
// values run together the same way.

namespace terravox {

inline void append_key(std::string& key, std::uint64_t number) {
  key.append(reinterpret_cast<const char*>(&number), sizeof(number));
}

inline void append_key(std::string& key, double number) {
  append_key(key, std::bit_cast<std::uint64_t>(number));
}

template <typename Value>
requires std::integral<Value> || std::is_enum_v<Value>
void append_key(std::string& key, Value value) {
  append_key(key, static_cast<std::uint64_t>(value));
}

inline void append_key(std::string& key, std::string_view text) {
  append_key(key, std::uint64_t{text.size()});
  key += text;
}

inline void append_key(std::string& key, Vec2 size) {
  append_key(key, size.x);
  append_key(key, size.y);
}

inline void append_key(std::string& key, Vec3 point) {
  append_key(key, point.x);
  append_key(key, point.y);
  append_key(key, point.z);
}

inline void append_key(std::string& key, const Box& box) {
  append_key(key, box.min);
  append_key(key, box.max);
}

inline void append_key(std::string& key, const Ratings<double>& ratings) {
  append_key(key, static_cast<std::uint64_t>(std::ranges::distance(ratings.begin(), ratings.end())));
  for (const auto& [name, rating] : ratings) {
    append_key(key, std::string_view(name));
    append_key(key, rating);
  }
}

inline void append_key(std::string& key, const NameSet& names) {
  append_key(key, std::uint64_t{names.size()});
  for (const std::string& name : names) append_key(key, std::string_view(name));
}

// Each may hold any of the others.
template <typename Value>
void append_key(std::string& key, const std::optional<Value>& value);
template <typename... Values>
void append_key(std::string& key, const std::variant<Values...>& value);
template <typename Value>
void append_key(std::string& key, const std::vector<Value>& items);
template <typename Value>
void append_key(std::string& key, const NameMap<Value>& entries);
template <HasSavedFields Struct>
void append_key(std::string& key, const Struct& source);

template <typename Value>
void append_key(std::string& key, const std::optional<Value>& value) {
  append_key(key, std::uint64_t{value.has_value()});
  if (value) append_key(key, *value);
}

template <typename... Values>
void append_key(std::string& key, const std::variant<Values...>& value) {
  append_key(key, std::uint64_t{value.index()});
  std::visit([&](const auto& held) { append_key(key, held); }, value);
}

template <typename Value>
void append_key(std::string& key, const std::vector<Value>& items) {
  append_key(key, std::uint64_t{items.size()});
  for (const Value& item : items) append_key(key, item);
}

template <typename Value>
void append_key(std::string& key, const NameMap<Value>& entries) {
  append_key(key, std::uint64_t{entries.size()});
  for (const auto& [name, value] : entries) {
    append_key(key, std::string_view(name));
    append_key(key, value);
  }
}

/// Only the stored members count.
template <HasSavedFields Struct>
void append_key(std::string& key, const Struct& source) {
  Struct::saved_fields([&](std::string_view, auto member) { append_key(key, source.*member); });
}

/// What `RecordWriter::write_fields` last wrote of a struct, after the key of the struct as it was then: one text, so
/// that telling whether it still holds reads one place.
template <HasSavedFields Struct>
class WrittenFields {
 public:
  /// The fields as `RecordWriter::write_fields` writes them, copied from the last time when the struct would be
  /// written alike: a struct that seldom changes, stored with each of thousands of records, then costs its key rather
  /// than the writing of its numbers and texts. `scratch` is any text, kept from one call to the next for its room.
  void write(RecordWriter& record, const Struct& source, std::string& scratch) {
    scratch.clear();
    append_key(scratch, source);
    if (key_size_ == scratch.size() && std::string_view(kept_).starts_with(scratch)) {
      record.write_written(std::string_view(kept_).substr(key_size_));
      return;
    }
    const std::size_t start = record.written().size();
    record.write_fields(source);
    key_size_ = scratch.size();
    kept_.assign(scratch).append(record.written().substr(start));
  }

  /// For a walk over many records, which asks for each a few ahead.
  const char* kept_bytes() const { return kept_.data(); }
  std::size_t kept_size() const { return kept_.size(); }

 private:
  std::string kept_;
  /// Nothing is kept while it is 0: every key holds at least one number.
  std::size_t key_size_ = 0;
};

}  // namespace terravox
