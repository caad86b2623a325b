#include "support/records/bytes.hpp"

#include <array>
#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "support/errors.hpp"

namespace terravox {
namespace {

static_assert(std::endian::native == std::endian::little, "doubles are stored as they lie in memory");

constexpr int group_bits = BytePlace::group_bits;
constexpr unsigned more_follows = BytePlace::more_follows;

/// The most things (slots, fields, lists, entities, names) that one record may hold in all. A few bytes that
/// compress to nothing can declare millions of them, and each costs up to about 100 bytes in memory. The fullest
/// record the game writes, a block packed with bookshelves full of books, holds about 400,000.
constexpr std::uint64_t max_counted_in_record = 1 << 20;
/// The longest text in a record. The longest that the game writes, a book's, is 10 kB.
constexpr std::uint64_t max_text_bytes = 4 << 20;

}  // namespace

void ByteWriter::write_unsigned(std::uint64_t number) {
  // Gathered first and appended at once: a block's thousands of slots each write several.
  std::array<char, BytePlace::max_unsigned_bytes> groups;
  BytePlace place(groups.data());
  place.put_unsigned(number);
  bytes_.append(groups.data(), static_cast<std::size_t>(place.end() - groups.data()));
}

void ByteWriter::write_signed(std::int64_t number) {
  // The sign goes into the lowest bit, so that small negative numbers stay short.
  const std::uint64_t doubled = static_cast<std::uint64_t>(number) << 1;
  write_unsigned(number < 0 ? ~doubled : doubled);
}

void ByteWriter::write_double(double number) {
  bytes_.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void ByteWriter::write_vector(Vec3 vector) {
  write_double(vector.x);
  write_double(vector.y);
  write_double(vector.z);
}

void ByteWriter::write_text(std::string_view text) {
  write_unsigned(text.size());
  write_raw(text);
}

void ByteWriter::write_raw(std::string_view bytes) {
  bytes_.append(bytes);
}

void fail_damaged_record(std::string_view fault) {
  throw StorageError(fmt::format("A stored record is damaged: {}", fault));
}

std::uint64_t ByteReader::read_unsigned() {
  std::uint64_t number = 0;
  for (int shift = 0; shift < 64; shift += group_bits) {
    const auto byte = static_cast<unsigned char>(read_raw(1).front());
    number |= static_cast<std::uint64_t>(byte & ~more_follows) << shift;
    if ((byte & more_follows) == 0) return number;
  }
  fail_damaged_record("a number in it is too long");
}

std::uint64_t ByteReader::read_count(std::uint64_t most) {
  const std::uint64_t count = read_unsigned();
  require_sound_record(count <= most && count <= max_counted_in_record - counted_, "it holds too many things");
  counted_ += count;
  return count;
}

bool ByteReader::another_follows() {
  if (at_end()) return false;
  require_sound_record(counted_ < max_counted_in_record, "it holds too many things");
  ++counted_;
  return true;
}

std::int64_t ByteReader::read_signed() {
  const std::uint64_t number = read_unsigned();
  return static_cast<std::int64_t>((number & 1) != 0 ? ~(number >> 1) : number >> 1);
}

double ByteReader::read_double() {
  double number = 0;
  std::memcpy(&number, read_raw(sizeof number).data(), sizeof number);
  return number;
}

Vec3 ByteReader::read_vector() {
  return {read_double(), read_double(), read_double()};
}

std::string_view ByteReader::read_text() {
  const std::uint64_t size = read_unsigned();
  require_sound_record(size <= max_text_bytes, "a text in it is too long");
  return read_raw(size);
}

bool is_later_format(std::uint64_t format, std::uint64_t current) {
  constexpr std::uint64_t max_later_formats = 16;
  return format > current && format - current <= max_later_formats;
}

void ByteReader::read_format(std::uint64_t current) {
  const std::uint64_t format = read_unsigned();
  if (format == current) return;
  if (is_later_format(format, current)) {
    throw StorageError(fmt::format("it has the later format {}; this program reads format {}", format, current));
  }
  fail_damaged_record("its format number is unknown");
}

std::string_view ByteReader::read_raw(std::size_t size) {
  require_sound_record(size <= rest_.size(), "it ends too early");
  const std::string_view bytes = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return bytes;
}

}  // namespace terravox
