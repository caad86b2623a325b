#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/vec3.hpp"

namespace terravox {

/// Builds a binary record: integers as variable-length groups, doubles exactly, texts with their length.
class ByteWriter {
 public:
  void write_unsigned(std::uint64_t number);
  void write_signed(std::int64_t number);
  void write_double(double number);
  void write_vector(Vec3 vector);
  void write_text(std::string_view text);
  void write_raw(std::string_view bytes);

  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

/// Reads what a `ByteWriter` wrote. Running past the end throws `StorageError`.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::uint64_t read_unsigned();
  std::int64_t read_signed();
  double read_double();
  Vec3 read_vector();
  std::string_view read_text();
  std::string_view read_raw(std::size_t size);

  bool at_end() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

}  // namespace terravox
