#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "support/geometry/box.hpp"
#include "support/name_map.hpp"
#include "support/ratings.hpp"
#include "support/records/value.hpp"

// A struct names the members that it stores once, for both directions:
//
//     struct Tack {
//       bool saddle = false;
//       std::optional<std::string> shoes;
//
//       static void saved_fields(auto field) {
//         field("saddle", &Tack::saddle);
//         field("shoes", &Tack::shoes);
//       }
//     };
//
// A member may be a flag, a number, a text, a vector, a box, ratings, another such struct, an enum for which
// `stored_names(Enum)` lists a name per value, or an optional, a list, a name map or a variant of these. A name set
// is stored as its names mapped to true.

namespace terravox {

template <typename Struct>
concept HasSavedFields = requires {
  Struct::saved_fields([](std::string_view, auto) {});
};

template <typename Enum>
concept HasStoredNames = std::is_enum_v<Enum> && requires {
  stored_names(Enum{});
};

/// Writes one record in the form of `serialize_value`, straight into its text: no `Value` is built on the way.
class RecordWriter {
 public:
  RecordWriter();

  /// The key must be a plain word.
  template <typename Type>
  void write_field(std::string_view key, const Type& value) {
    text_ += key;
    text_ += '=';
    write(value);
    text_ += ',';
  }

  /// Leaves out the members that still have their initial value. Several structs may share one record.
  template <HasSavedFields Struct>
  void write_fields(const Struct& source) {
    static const Struct initial{};
    write_differences(source, initial);
  }

  /// Fields as an earlier `write_fields` wrote them.
  void write_written(std::string_view fields) { text_ += fields; }
  /// The record so far, not yet closed: what a `write_fields` adds comes at its end.
  std::string_view written() const { return text_; }

  std::string finish() &&;

  /// The record so far, closed, and valid until the next `restart`. The writer keeps its room for the next record,
  /// which `restart` begins: one writer kept for many records grows only once.
  std::string_view finish_view();
  void restart();

 private:
  template <typename Struct>
  void write_differences(const Struct& source, const Struct& initial) {
    Struct::saved_fields([&](std::string_view key, auto member) {
      if (source.*member != initial.*member) write_field(key, source.*member);
    });
  }

  void write(bool flag);
  void write(int number) { write(static_cast<double>(number)); }
  void write(double number);
  void write(std::string_view text);
  void write(Vec2 size);
  void write(Vec3 point);
  void write(const Box& box);
  void write(const Ratings<double>& ratings);

  template <HasStoredNames Enum>
  void write(Enum value) {
    write(std::string_view(stored_names(value)[static_cast<std::size_t>(value)]));
  }

  template <typename Type>
  void write(const std::optional<Type>& value) {
    if (value) {
      write(*value);
    } else {
      text_ += "nil";
    }
  }

  template <typename... Types>
  void write(const std::variant<Types...>& value) {
    std::visit([this](const auto& held) { this->write(held); }, value);
  }

  template <typename Type>
  void write(const std::vector<Type>& items) {
    write_list(items);
  }

  template <HasSavedFields Struct>
  void write(const Struct& source) {
    text_ += '{';
    write_fields(source);
    close_table();
  }

  template <typename Type>
  void write(const NameMap<Type>& entries) {
    text_ += '{';
    for (const auto& [name, value] : entries) write_named(name, value);
    close_table();
  }

  void write(const NameSet& names);

  /// Under a key that need not be a plain word.
  template <typename Type>
  void write_named(std::string_view name, const Type& value) {
    text_ += '[';
    write(name);
    write_field("]", value);
  }

  void write_list(const auto& items) {
    text_ += '{';
    for (const auto& item : items) {
      write(item);
      text_ += ',';
    }
    close_table();
  }

  void close_table();

  /// A box's six numbers as their bits: boxes that compare equal may differ in the sign of a zero, and so in text.
  using BoxBits = std::array<std::uint64_t, 6>;
  struct BoxBitsHash {
    std::size_t operator()(const BoxBits& bits) const;
  };

  std::string text_;
  /// The text of each box written, since the records of many entities hold the few boxes of their kinds: six numbers
  /// cost far more to write than one copy. Forgotten once it holds `max_written_boxes`.
  std::unordered_map<BoxBits, std::string, BoxBitsHash> written_boxes_;
};

/// Reads stored values into typed ones. Each `read` is false for a value of another shape, and then changes nothing.
class RecordReader {
 public:
  /// A member whose field is absent or wrongly typed stays as it is.
  template <HasSavedFields Struct>
  static void read_fields(const Value& record, Struct& target) {
    Struct::saved_fields([&](std::string_view key, auto member) { read(record[key], target.*member); });
  }

 private:
  static bool read(const Value& value, bool& flag);
  static bool read(const Value& value, int& number);
  static bool read(const Value& value, double& number);
  static bool read(const Value& value, std::string& text);
  static bool read(const Value& value, Vec2& size);
  static bool read(const Value& value, Vec3& point);
  static bool read(const Value& value, Box& box);
  static bool read(const Value& value, Ratings<double>& ratings);

  template <HasStoredNames Enum>
  static bool read(const Value& value, Enum& target) {
    const auto names = stored_names(target);
    const auto found = std::ranges::find(names, value.text());
    if (found == names.end()) return false;
    target = static_cast<Enum>(found - names.begin());
    return true;
  }

  template <typename Type>
  static bool read(const Value& value, std::optional<Type>& target) {
    return read_as<Type>(value, target);
  }

  template <typename... Types>
  static bool read(const Value& value, std::variant<Types...>& target) {
    return (read_as<Types>(value, target) || ...);
  }

  template <typename Type>
  static bool read(const Value& value, std::vector<Type>& target) {
    if (!value.is_table()) return false;
    std::vector<Type> items;
    for (const Value& item : value.items()) {
      if (!read(item, items.emplace_back())) return false;
    }
    target = std::move(items);
    return true;
  }

  template <HasSavedFields Struct>
  static bool read(const Value& value, Struct& target) {
    read_fields(value, target);
    return value.is_table();
  }

  template <typename Type>
  static bool read(const Value& value, NameMap<Type>& target) {
    if (!value.is_table()) return false;
    NameMap<Type> entries;
    for (const ValueField& field : value.fields()) {
      const auto* name = std::get_if<std::string>(&field.key);
      if (!name || !read(field.value, entries[*name])) return false;
    }
    target = std::move(entries);
    return true;
  }

  static bool read(const Value& value, NameSet& names);

  template <typename Type>
  static bool read_as(const Value& value, auto& target) {
    Type held{};
    if (!read(value, held)) return false;
    target = std::move(held);
    return true;
  }
};

}  // namespace terravox
