#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "support/geometry/vec3.hpp"

namespace terravox {

/// Writes numbers as `ByteWriter` does, straight into room made for them.
class BytePlace {
 public:
  /// An integer is stored in groups of bits, lowest first, one to a byte. The top bit says that more follow.
  static constexpr int group_bits = 7;
  static constexpr unsigned more_follows = 1U << group_bits;
  /// The most bytes that each kind of number takes.
  static constexpr std::size_t max_unsigned_bytes = (64 + group_bits - 1) / group_bits;
  static constexpr std::size_t double_bytes = sizeof(double);

  explicit BytePlace(char* place) : place_(place) {}

  void put_unsigned(std::uint64_t number) {
    for (; number >= more_follows; number >>= group_bits) *place_++ = static_cast<char>(number | more_follows);
    *place_++ = static_cast<char>(number);
  }
  /// As it lies in memory.
  void put_double(double number) {
    std::memcpy(place_, &number, double_bytes);
    place_ += double_bytes;
  }
  char* end() const { return place_; }

 private:
  char* place_;
};

/// Builds a binary record: integers as variable-length groups, doubles exactly, texts with their length.
class ByteWriter {
 public:
  ByteWriter() = default;
  /// Writes from the start of the room of a text that it takes, such as one taken from a writer before: memory that
  /// was written once is not faulted in again.
  explicit ByteWriter(std::string room) : bytes_(std::move(room)) { bytes_.clear(); }

  void write_unsigned(std::uint64_t number);
  void write_signed(std::int64_t number);
  void write_double(double number);
  void write_vector(Vec3 vector);
  void write_text(std::string_view text);
  void write_raw(std::string_view bytes);
  /// Lets `write` put numbers into room for `most` bytes, made at once: a run of thousands of small numbers would
  /// otherwise grow the record for each.
  template <typename Write>
  void write_in_place(std::size_t most, const Write& write) {
    const std::size_t start = bytes_.size();
    bytes_.resize(start + most);
    BytePlace place(bytes_.data() + start);
    write(place);
    bytes_.resize(static_cast<std::size_t>(place.end() - bytes_.data()));
  }

  std::string take() { return std::move(bytes_); }
  /// What is written so far, valid until the next write.
  std::string_view view() const { return bytes_; }
  /// Starts over with the room it has: one writer kept for many records grows only once.
  void clear() { bytes_.clear(); }
  void reserve(std::size_t size) { bytes_.reserve(size); }

 private:
  std::string bytes_;
};

/// The one error for stored bytes that the game cannot have written: a `StorageError` that says what is wrong.
[[noreturn]] void fail_damaged_record(std::string_view fault);

/// Fails as a damaged record unless the record is sound.
inline void require_sound_record(bool is_sound, std::string_view fault) {
  if (!is_sound) fail_damaged_record(fault);
}

/// Whether a later program could have written the format number `format`, where this one writes `current`: formats
/// count up from 1, one change at a time, so a far larger number is damage.
bool is_later_format(std::uint64_t format, std::uint64_t current);

/// Reads what a `ByteWriter` wrote. Running past the end, or past its limits, fails as a damaged record.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::uint64_t read_unsigned();
  /// A number of things that follow, at most `most`. They count against the record's limit before any is read.
  std::uint64_t read_count(std::uint64_t most = std::numeric_limits<std::uint64_t>::max());
  std::int64_t read_signed();
  double read_double();
  Vec3 read_vector();
  std::string_view read_text();
  std::string_view read_raw(std::size_t size);

  bool at_end() const { return rest_.empty(); }
  /// For a record that is a list up to its end: whether another thing follows, which then counts as `read_count` does.
  bool another_follows();

  /// The format number that begins a record, which this program writes and reads in format `current` alone. Throws
  /// `StorageError` for any other: one that names the later format when a later program could have written the number,
  /// and one for damage otherwise.
  void read_format(std::uint64_t current);

 private:
  std::string_view rest_;
  std::uint64_t counted_ = 0;
};

}  // namespace terravox
