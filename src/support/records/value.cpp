/*
 * Builds, reads and changes a tree of plain data whose tables keep their fields sorted by key,
 * with each key once and no field holding nothing. `tidy_fields` brings a whole table into that
 * order, `set` keeps it through single changes, and lookup by name needs it for its binary search.
 * A reader asked for another kind of value answers with an empty optional or span.
 */
#include "support/records/value.hpp"

#include <algorithm>

#include "support/text/numbers.hpp"

namespace terravox {
namespace {

// Lookups return a reference to this for an absent field, so it must outlive every table.
const Value nothing;

/// Sorts by key, and drops the fields that hold nothing or that a later one replaces.
void tidy_fields(std::vector<ValueField>& fields) {
  // Stable, so that of equal keys the one given later stays behind the earlier.
  if (!std::ranges::is_sorted(fields, {}, &ValueField::key)) std::ranges::stable_sort(fields, {}, &ValueField::key);
  for (std::size_t index = 1; index < fields.size(); ++index) {
    // `a=1, a=2` keeps the 2, while `a=1, a=nil` leaves no `a` at all: the blanked 1 does not come
    // back.
    if (fields[index - 1].key == fields[index].key) fields[index - 1].value = nothing;
  }
  std::erase_if(fields, [](const ValueField& field) { return field.value.is_nothing(); });
}

}  // namespace

Value Value::list(std::vector<Value> items) {
  return table(std::move(items), {});
}

Value Value::list() {
  return list({});
}

Value Value::record(std::initializer_list<ValueField> fields) {
  return table({}, fields);
}

Value Value::record() {
  return table({}, {});
}

Value Value::table(std::vector<Value> items, std::vector<ValueField> fields) {
  tidy_fields(fields);
  Value value;
  value.data_ = Table{std::move(items), std::move(fields)};
  return value;
}

std::optional<bool> Value::flag() const {
  const auto* flag = std::get_if<bool>(&data_);
  return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<double> Value::number() const {
  const auto* number = std::get_if<double>(&data_);
  return number ? std::optional(*number) : std::nullopt;
}

std::optional<int> Value::integer() const {
  const auto* number = std::get_if<double>(&data_);
  return number ? exact_int(*number) : std::nullopt;
}

std::optional<std::string_view> Value::text() const {
  const auto* text = std::get_if<std::string>(&data_);
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

std::span<const Value> Value::items() const {
  const auto* table = std::get_if<Table>(&data_);
  return table ? table->items : std::span<const Value>{};
}

std::span<const ValueField> Value::fields() const {
  const auto* table = std::get_if<Table>(&data_);
  return table ? table->fields : std::span<const ValueField>{};
}

const Value& Value::operator[](std::string_view key) const {
  const std::span<const ValueField> sorted = fields();
  // The variant orders number keys before texts, so they count as lying before any name. Whatever
  // stands at `place` therefore has a text key, and the `std::get` below cannot throw.
  const auto place = std::ranges::partition_point(sorted, [key](const ValueField& field) {
    const auto* name = std::get_if<std::string>(&field.key);
    return name == nullptr || *name < key;
  });
  return place != sorted.end() && std::get<std::string>(place->key) == key ? place->value : nothing;
}

void Value::append(Value item) {
  as_table().items.push_back(std::move(item));
}

void Value::set(Key key, Value value) {
  std::vector<ValueField>& fields = as_table().fields;
  const auto place = std::ranges::lower_bound(fields, key, {}, &ValueField::key);
  const bool exists = place != fields.end() && place->key == key;
  if (value.is_nothing()) {
    if (exists) fields.erase(place);
  } else if (exists) {
    place->value = std::move(value);
  } else {
    fields.insert(place, {std::move(key), std::move(value)});
  }
}

Value::Table& Value::as_table() {
  if (!is_table()) data_ = Table{};
  return std::get<Table>(data_);
}

bool operator==(const Value& a, const Value& b) {
  if (a.is_table() && b.is_table()) {
    return std::ranges::equal(a.items(), b.items()) && std::ranges::equal(a.fields(), b.fields());
  }
  // Numbers compare as doubles: 0 equals -0, and a NaN differs even from itself.
  return a.data_.index() == b.data_.index() && a.flag() == b.flag() && a.number() == b.number() && a.text() == b.text();
}

}  // namespace terravox
