#include "support/records/saved_fields.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "support/records/value_text.hpp"

namespace terravox {
namespace {

constexpr std::string_view record_opening = "return {";
constexpr std::size_t typical_record_size = 384;
/// Enough for the shortest exact form of any double.
constexpr std::size_t max_number_size = 32;
constexpr std::size_t numbers_in_box = 6;
/// Far more than the kinds of entities have boxes, few enough to stay in the cache.
constexpr std::size_t max_written_boxes = 256;
/// Mixes the bits of each number into all of the hash, so that boxes alike but for a few low bits part.
constexpr std::uint64_t box_hash_multiplier = 0x9e3779b97f4a7c15;
constexpr int box_hash_shift = 29;

/// Up to it a number is written in full, never with an exponent, since that would be no shorter. So are numbers of
/// up to `max_quick_decimals` decimals from `min_plain_fraction` on.
constexpr double plain_number_limit = 1e5;
constexpr double min_plain_fraction = 1e-3;
constexpr int max_quick_decimals = 4;
constexpr std::array<std::int64_t, max_quick_decimals + 1> powers_of_ten = {1, 10, 100, 1'000, 10'000};

/// Whether the number's text with that many decimals reads back as the number.
bool reads_back_from(double number, int decimals) {
  const auto scale = static_cast<double>(powers_of_ten[decimals]);
  // Both are exact, so the quotient is the number that the decimal text reads back as.
  return std::round(number * scale) / scale == number;
}

/// The fewest decimals with which the number reads back exactly, if there are few enough: the digits are then the
/// shortest that read back, since where a number's first digit stands is fixed by its size. Nothing otherwise.
std::optional<int> quick_decimals(double number) {
  if (!(std::abs(number) < plain_number_limit) || (number != 0 && std::abs(number) < min_plain_fraction)) {
    return std::nullopt;
  }
  if (number == 0 && std::signbit(number)) return std::nullopt;
  // A number with fewer decimals reads back from the most as well, since both quotients are the same one rounded. Most
  // numbers that have more, sums of step times, then take one test rather than one for each count.
  if (!reads_back_from(number, max_quick_decimals)) return std::nullopt;
  for (int decimals = 0; decimals <= max_quick_decimals; ++decimals) {
    if (reads_back_from(number, decimals)) return decimals;
  }
  return std::nullopt;
}

/// The shortest text that reads back as the number, as `std::to_chars` writes it. Most stored numbers are whole or
/// have a few decimals, and integer digits cost a fraction of the general search for the shortest digits.
char* write_shortest(std::array<char, max_number_size>& digits, double number) {
  char* const end = digits.data() + digits.size();
  const std::optional<int> decimals = quick_decimals(number);
  if (!decimals) return std::to_chars(digits.data(), end, number).ptr;

  const std::int64_t scale = powers_of_ten[*decimals];
  const auto scaled = static_cast<std::int64_t>(std::round(std::abs(number) * static_cast<double>(scale)));
  char* place = digits.data();
  if (number < 0) *place++ = '-';
  place = std::to_chars(place, end, scaled / scale).ptr;
  if (*decimals == 0) return place;

  *place++ = '.';
  const std::int64_t fraction = scaled % scale;
  for (std::int64_t digit = scale / 10; digit > 0; digit /= 10)
    *place++ = static_cast<char>('0' + fraction / digit % 10);
  return place;
}

template <typename Type>
bool take(const std::optional<Type>& found, auto& target) {
  if (found) target = *found;
  return found.has_value();
}

}  // namespace

RecordWriter::RecordWriter() {
  text_.reserve(typical_record_size);
  text_ += record_opening;
}

std::string RecordWriter::finish() && {
  close_table();
  return std::move(text_);
}

std::string_view RecordWriter::finish_view() {
  close_table();
  return text_;
}

void RecordWriter::restart() {
  text_.assign(record_opening);
}

void RecordWriter::write(bool flag) {
  text_ += flag ? "true" : "false";
}

void RecordWriter::write(double number) {
  // Text with a number that is not finite would not read back at all.
  const double stored = std::isfinite(number) ? number : 0;
  std::array<char, max_number_size> digits;
  const char* const end = write_shortest(digits, stored);
  // With a length, where a pair of pointers would take the string's general path of replacing a range.
  text_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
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
  const std::array numbers{box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
  const auto bits = std::bit_cast<BoxBits>(numbers);
  if (const auto found = written_boxes_.find(bits); found != written_boxes_.end()) {
    text_ += found->second;
    return;
  }

  const std::size_t start = text_.size();
  write_list(numbers);
  if (written_boxes_.size() >= max_written_boxes) written_boxes_.clear();
  written_boxes_.emplace(bits, text_.substr(start));
}

std::size_t RecordWriter::BoxBitsHash::operator()(const BoxBits& bits) const {
  std::uint64_t hash = 0;
  for (const std::uint64_t number : bits) hash = (hash ^ number) * box_hash_multiplier;
  return static_cast<std::size_t>(hash ^ (hash >> box_hash_shift));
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
