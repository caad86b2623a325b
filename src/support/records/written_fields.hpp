#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "support/records/saved_fields.hpp"

// Whether `RecordWriter` writes two values as the same text. A number counts as the same only bit for bit: 0 and -0
// compare equal, but are written apart.

namespace terravox {

inline bool writes_alike(double first, double second) {
  return std::bit_cast<std::uint64_t>(first) == std::bit_cast<std::uint64_t>(second);
}

template <typename Value>
requires std::integral<Value> || std::is_enum_v<Value>
bool writes_alike(Value first, Value second) {
  return first == second;
}

inline bool writes_alike(const std::string& first, const std::string& second) {
  return first == second;
}

inline bool writes_alike(const NameSet& first, const NameSet& second) {
  return first == second;
}

inline bool writes_alike(Vec2 first, Vec2 second) {
  return writes_alike(first.x, second.x) && writes_alike(first.y, second.y);
}

inline bool writes_alike(Vec3 first, Vec3 second) {
  return writes_alike(first.x, second.x) && writes_alike(first.y, second.y) && writes_alike(first.z, second.z);
}

inline bool writes_alike(const Box& first, const Box& second) {
  return writes_alike(first.min, second.min) && writes_alike(first.max, second.max);
}

inline bool writes_alike(const Ratings<double>& first, const Ratings<double>& second) {
  return std::ranges::equal(first, second, [](const auto& one, const auto& other) {
    return one.name == other.name && writes_alike(one.rating, other.rating);
  });
}

// Each may hold any of the others.
template <typename Value>
bool writes_alike(const std::optional<Value>& first, const std::optional<Value>& second);
template <typename... Values>
bool writes_alike(const std::variant<Values...>& first, const std::variant<Values...>& second);
template <typename Value>
bool writes_alike(const std::vector<Value>& first, const std::vector<Value>& second);
template <typename Value>
bool writes_alike(const NameMap<Value>& first, const NameMap<Value>& second);
template <HasSavedFields Struct>
bool writes_alike(const Struct& first, const Struct& second);

template <typename Value>
bool writes_alike(const std::optional<Value>& first, const std::optional<Value>& second) {
  if (!first || !second) return first.has_value() == second.has_value();
  return writes_alike(*first, *second);
}

template <typename... Values>
bool writes_alike(const std::variant<Values...>& first, const std::variant<Values...>& second) {
  if (first.index() != second.index()) return false;
  return std::visit(
      [&](const auto& held) { return writes_alike(held, std::get<std::decay_t<decltype(held)>>(second)); }, first);
}

template <typename Value>
bool writes_alike(const std::vector<Value>& first, const std::vector<Value>& second) {
  return std::ranges::equal(first, second,
                            [](const Value& one, const Value& other) { return writes_alike(one, other); });
}

template <typename Value>
bool writes_alike(const NameMap<Value>& first, const NameMap<Value>& second) {
  return std::ranges::equal(first, second, [](const auto& one, const auto& other) {
    return one.first == other.first && writes_alike(one.second, other.second);
  });
}

/// Only the stored members count.
template <HasSavedFields Struct>
bool writes_alike(const Struct& first, const Struct& second) {
  bool is_alike = true;
  Struct::saved_fields(
      [&](std::string_view, auto member) { is_alike = is_alike && writes_alike(first.*member, second.*member); });
  return is_alike;
}

/// What `RecordWriter::write_fields` last wrote of a struct, with the struct as it was then.
template <HasSavedFields Struct>
struct WrittenFields {
  std::optional<Struct> source;
  std::string text;
};

/// Writes the fields as `RecordWriter::write_fields` does, but copies the text of the last time when the struct would
/// be written alike: a struct that seldom changes, stored with each of thousands of records, then costs a comparison
/// rather than the writing of its numbers and texts.
template <HasSavedFields Struct>
void write_fields_as_before(RecordWriter& record, const Struct& source, WrittenFields<Struct>& last) {
  if (last.source && writes_alike(*last.source, source)) {
    record.write_written(last.text);
    return;
  }
  const std::size_t start = record.written().size();
  record.write_fields(source);
  last.source = source;
  last.text = record.written().substr(start);
}

}  // namespace terravox
