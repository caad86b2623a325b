/*
 * Checks that records added to one batch, an empty one included, read back separately by the place
 * add() returned.
 */
#include "platform/storage/byte_batch.hpp"

#include <gtest/gtest.h>

namespace terravox {
namespace {

TEST(ByteBatchTest, EachRecordReadsBackAsItWasWrittenBesideTheOthers) {
  ByteBatch batch(4);
  const std::size_t first = batch.add([](ByteWriter& writer) { writer.write_text("first"); });
  const std::size_t empty = batch.add([](ByteWriter&) {});
  const std::size_t last = batch.add([](ByteWriter& writer) { writer.write_unsigned(300); });

  ByteWriter expected;
  expected.write_text("first");
  EXPECT_EQ(batch.encode(first), expected.view());
  EXPECT_EQ(batch.encode(empty), "");
  // 300 is 2 * 128 + 44: the low seven bits come first with the continuation bit, 0xac, then 2.
  EXPECT_EQ(batch.encode(last), "\xac\x02");
}

}  // namespace
}  // namespace terravox
