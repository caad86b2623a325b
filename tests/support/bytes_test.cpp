#include "support/bytes.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "support/errors.hpp"

namespace terravox {
namespace {

TEST(Bytes, ComeBackExactly) {
  using Limits = std::numeric_limits<std::int64_t>;
  const std::int64_t numbers[] = {0, -1, 63, 64, -65, Limits::max(), Limits::min()};
  ByteWriter writer;
  for (const std::int64_t number : numbers) writer.write_signed(number);
  writer.write_vector({0.1, -2, 1e300});
  writer.write_text("text");
  const std::string bytes = writer.take();

  ByteReader reader(bytes);
  for (const std::int64_t number : numbers) EXPECT_EQ(reader.read_signed(), number);
  EXPECT_EQ(reader.read_vector(), (Vec3{0.1, -2, 1e300}));
  EXPECT_EQ(reader.read_text(), "text");
  EXPECT_TRUE(reader.at_end());
}

TEST(Bytes, DamageIsAStorageError) {
  EXPECT_THROW(ByteReader("\x05text").read_text(), StorageError);
  EXPECT_THROW(ByteReader("\x80").read_unsigned(), StorageError);
  EXPECT_THROW(ByteReader(std::string(20, '\xff')).read_unsigned(), StorageError);
}

}  // namespace
}  // namespace terravox
