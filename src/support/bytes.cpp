/*
 * Turns numbers, vectors and texts into a flat run of bytes and back. The writer appends to one
 * string, and the reader cuts the same pieces off the front of a view, each read going through
 * `read_raw`, which checks the length. No types or field names are stored, so reads must come in
 * the order of the writes.
 */
#include "support/bytes.hpp"

#include <bit>
#include <cstring>

#include "support/errors.hpp"

namespace terravox {
namespace {

static_assert(std::endian::native == std::endian::little, "doubles are stored as they lie in memory");

/// An integer is stored in groups of bits, lowest first, one to a byte. The top bit says that more follow.
constexpr int group_bits = 7;
constexpr unsigned more_follows = 1U << group_bits;

}  // namespace

void ByteWriter::write_unsigned(std::uint64_t number) {
  // 300 becomes the bytes 0xAC 0x02: its low seven bits, 0x2C, with the top bit set, then 300 >> 7
  // = 2.
  for (; number >= more_follows; number >>= group_bits) bytes_ += static_cast<char>(number | more_follows);
  bytes_ += static_cast<char>(number);
}

void ByteWriter::write_signed(std::int64_t number) {
  // The sign goes into the lowest bit, so that small negative numbers stay short.
  const std::uint64_t doubled = static_cast<std::uint64_t>(number) << 1;
  // 3 is stored as 6 and -3 as 5, so either takes one byte.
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

std::uint64_t ByteReader::read_unsigned() {
  std::uint64_t number = 0;
  // The shift runs from 0 to 63, so ten bytes are the longest number accepted, enough for 64 bits.
  for (int shift = 0; shift < 64; shift += group_bits) {
    const auto byte = static_cast<unsigned char>(read_raw(1).front());
    number |= static_cast<std::uint64_t>(byte & ~more_follows) << shift;
    if ((byte & more_follows) == 0) return number;
  }
  throw StorageError("A stored record is damaged: a number in it is too long");
}

std::int64_t ByteReader::read_signed() {
  const std::uint64_t number = read_unsigned();
  return static_cast<std::int64_t>((number & 1) != 0 ? ~(number >> 1) : number >> 1);
}

double ByteReader::read_double() {
  double number = 0;
  // Copied, since a double may start at any byte of the record, aligned or not.
  std::memcpy(&number, read_raw(sizeof number).data(), sizeof number);
  return number;
}

Vec3 ByteReader::read_vector() {
  // Braces evaluate from left to right, which keeps x, y, z in their written order.
  return {read_double(), read_double(), read_double()};
}

std::string_view ByteReader::read_text() {
  return read_raw(read_unsigned());
}

std::string_view ByteReader::read_raw(std::size_t size) {
  // Checked before the view is cut, so a damaged length throws and leaves the reader where it was.
  if (size > rest_.size()) throw StorageError("A stored record is damaged: it ends too early");
  const std::string_view bytes = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return bytes;
}

}  // namespace terravox
