#include "support/records/saved_fields.hpp"

#include <array>
#include <charconv>

#include "support/records/value_text.hpp"

namespace terravox {
namespace {

constexpr std::size_t typical_record_size = 384;
/// Enough for the shortest exact form of any double.
constexpr std::size_t max_number_size = 32;
constexpr std::size_t numbers_in_box = 6;

template <typename Type>
bool take(const std::optional<Type>& found, auto& target) {
  if (found) target = *found;
  return found.has_value();
}

}  // namespace

RecordWriter::RecordWriter() {
  text_.reserve(typical_record_size);
  text_ += "return {";
}

std::string RecordWriter::finish() && {
  close_table();
  return std::move(text_);
}

void RecordWriter::write(bool flag) {
  text_ += flag ? "true" : "false";
}

void RecordWriter::write(double number) {
  // Text with a number that is not finite would not read back at all.
  const double stored = std::isfinite(number) ? number : 0;
  std::array<char, max_number_size> digits;
  text_.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), stored).ptr);
}

void RecordWriter::write(std::string_view text) {
  write_quoted(text_, text);
}

void RecordWriter::write(Vec2 size) {
  text_ += '{';
  write_field("x", size.x);
  write_field("y", size.y);
  close_table();
}

void RecordWriter::write(Vec3 point) {
  text_ += '{';
  write_field("x", point.x);
  write_field("y", point.y);
  write_field("z", point.z);
  close_table();
}

void RecordWriter::write(const Box& box) {
  write_list(std::array{box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z});
}

void RecordWriter::write(const Ratings<double>& ratings) {
  text_ += '{';
  for (const auto& [name, rating] : ratings) write_named(name, rating);
  close_table();
}

void RecordWriter::write(const NameSet& names) {
  text_ += '{';
  for (const std::string& name : names) write_named(name, true);
  close_table();
}

void RecordWriter::close_table() {
  if (text_.back() == ',') text_.pop_back();
  text_ += '}';
}

bool RecordReader::read(const Value& value, bool& flag) {
  return take(value.flag(), flag);
}

bool RecordReader::read(const Value& value, int& number) {
  return take(value.integer(), number);
}

bool RecordReader::read(const Value& value, double& number) {
  return take(value.number(), number);
}

bool RecordReader::read(const Value& value, std::string& text) {
  return take(value.text(), text);
}

bool RecordReader::read(const Value& value, Vec2& size) {
  Vec2 stored;
  if (!read(value["x"], stored.x) || !read(value["y"], stored.y)) return false;
  size = stored;
  return true;
}

bool RecordReader::read(const Value& value, Vec3& point) {
  Vec3 stored;
  if (!read(value["x"], stored.x) || !read(value["y"], stored.y) || !read(value["z"], stored.z)) return false;
  point = stored;
  return true;
}

bool RecordReader::read(const Value& value, Box& box) {
  std::vector<double> numbers;
  if (!read(value, numbers) || numbers.size() != numbers_in_box) return false;
  box = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
  return true;
}

bool RecordReader::read(const Value& value, Ratings<double>& ratings) {
  if (!value.is_table()) return false;
  Ratings<double> stored;
  for (const ValueField& field : value.fields()) {
    const auto* name = std::get_if<std::string>(&field.key);
    if (!name || !field.value.number()) return false;
    stored.set(*name, *field.value.number());
  }
  ratings = std::move(stored);
  return true;
}

bool RecordReader::read(const Value& value, NameSet& names) {
  if (!value.is_table()) return false;
  NameSet stored;
  for (const ValueField& field : value.fields()) {
    const auto* name = std::get_if<std::string>(&field.key);
    if (!name || field.value.flag() != true) return false;
    stored.insert(*name);
  }
  names = std::move(stored);
  return true;
}

}  // namespace terravox
