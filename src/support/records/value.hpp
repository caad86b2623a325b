#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace terravox {

struct ValueField;

/// A tree of plain data, for stored text and client messages only: read it into a struct at the border.
///
/// It is nothing, a flag, a number, a text or a table. A table has a list of items and, beside it, keyed fields.
/// Every reader takes any value and answers "absent" for the wrong kind, so untrusted input needs no other check:
/// `saved["age"].number().value_or(0)`.
class Value {
 public:
  using Key = std::variant<std::int64_t, std::string>;

  Value();
  Value(bool flag);
  Value(double number);
  Value(std::integral auto number);
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);

  static Value list(std::vector<Value> items);
  static Value list();
  static Value record(std::initializer_list<ValueField> fields);
  static Value record();
  /// The fields may come in any order; of several with one key the last holds. For many, this is faster than `set`.
  static Value table(std::vector<Value> items, std::vector<ValueField> fields);

  bool is_nothing() const { return std::holds_alternative<std::monostate>(data_); }
  bool is_table() const { return std::holds_alternative<Table>(data_); }
  std::optional<bool> flag() const;
  std::optional<double> number() const;
  /// Only a whole number that fits an int.
  std::optional<int> integer() const;
  std::optional<std::string_view> text() const;

  std::span<const Value> items() const;
  /// Sorted by key, numbers first.
  std::span<const ValueField> fields() const;
  /// The field of that name, or nothing.
  const Value& operator[](std::string_view key) const;

  /// Both turn any other kind of value into a table first. Setting a field to nothing removes it.
  void append(Value item);
  void set(Key key, Value value);

  friend bool operator==(const Value& a, const Value& b);

 private:
  struct Table {
    std::vector<Value> items;
    std::vector<ValueField> fields;
  };

  Table& as_table();

  std::variant<std::monostate, bool, double, std::string, Table> data_;
};

/// One entry of a table in the value tree.
struct ValueField {
  Value::Key key;
  Value value;

  friend bool operator==(const ValueField&, const ValueField&) = default;
};

// These need a complete `ValueField`.
inline Value::Value() = default;
inline Value::Value(bool flag) : data_(flag) {}
inline Value::Value(double number) : data_(number) {}
Value::Value(std::integral auto number) : data_(static_cast<double>(number)) {}
inline Value::Value(std::string text) : data_(std::move(text)) {}
inline Value::Value(std::string_view text) : data_(std::string(text)) {}
inline Value::Value(const char* text) : data_(std::string(text)) {}

}  // namespace terravox
