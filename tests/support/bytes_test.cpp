/*
 * Sends values through `ByteWriter` and back through `ByteReader`, and checks how the reader
 * refuses bad input. The bytes are read in the order and as the kinds in which they were written,
 * and `at_end` shows that nothing is left over. Records that cannot be read must surface as a
 * `StorageError`, whether they are cut short, too large or of an unknown format.
 */
#include "support/records/bytes.hpp"

#include <limits>

#include <gmock/gmock.h>

#include "support/errors.hpp"

namespace terravox {
namespace {

TEST(Bytes, ComeBackExactly) {
  using Limits = std::numeric_limits<std::int64_t>;
  // Both ends of the range are here because the lowest number has no positive counterpart in 64
  // bits.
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

TEST(Bytes, AWriterGivenAnOldTextWritesFromItsStartInItsRoom) {
  ByteWriter first;
  // A thousand characters are too many for the room inside a `std::string` object, so they lie on
  // the heap and a move hands on their address.
  first.write_text(std::string(1000, 'x'));
  std::string old = first.take();
  const char* const room = old.data();

  ByteWriter again(std::move(old));
  again.write_text("text");
  const std::string bytes = again.take();
  EXPECT_EQ(bytes.data(), room);
  ByteReader reader(bytes);
  EXPECT_EQ(reader.read_text(), "text");
  // None of the thousand old characters may follow the new text.
  EXPECT_TRUE(reader.at_end());
}

TEST(Bytes, NumbersPutInPlaceAreThoseWrittenOneByOne) {
  // 127 is the last number that fits in seven bits, and 128 the first that needs more.
  const std::uint64_t numbers[] = {0, 127, 128, std::numeric_limits<std::uint64_t>::max()};
  ByteWriter one_by_one;
  ByteWriter in_place;
  one_by_one.write_text("before");
  in_place.write_text("before");
  for (const std::uint64_t number : numbers) {
    one_by_one.write_unsigned(number);
    one_by_one.write_double(-0.5);
  }
  // The room asked for is the most that the four pairs could take. Small numbers need less, and
  // the comparison below shows that the unused rest does not end up in the bytes.
  in_place.write_in_place(std::size(numbers) * (BytePlace::max_unsigned_bytes + BytePlace::double_bytes),
                          [&](BytePlace& place) {
                            for (const std::uint64_t number : numbers) {
                              place.put_unsigned(number);
                              place.put_double(-0.5);
                            }
                          });
  EXPECT_EQ(in_place.view(), one_by_one.view());
}

TEST(Bytes, OnlyANumberThatALaterProgramCouldWriteIsALaterFormat) {
  // For a program at format 1 the line runs between 17 and 18: up to there a number is a later
  // format, beyond it damage, as is 0. The zero byte needs its explicit length, since a view of
  // the bare literal would end before it.
  const std::pair<std::string_view, std::string_view> records[] = {
      {"\x02", "it has the later format 2; this program reads format 1"},
      {"\x11", "it has the later format 17; this program reads format 1"},
      {"\x12", "A stored record is damaged: its format number is unknown"},
      {std::string_view("\x00", 1), "A stored record is damaged: its format number is unknown"},
      {"\xc8\x9a\x01", "A stored record is damaged: its format number is unknown"},
  };
  for (const auto& [bytes, problem] : records) {
    EXPECT_THAT([&] { ByteReader(bytes).read_format(1); }, testing::ThrowsMessage<StorageError>(problem)) << bytes;
  }
  EXPECT_NO_THROW(ByteReader("\x01").read_format(1));
}

TEST(Bytes, DamageIsAStorageError) {
  // The length says 5, but only four characters follow.
  EXPECT_THROW(ByteReader("\x05text").read_text(), StorageError);
  // The high bit promises another byte, and none comes.
  EXPECT_THROW(ByteReader("\x80").read_unsigned(), StorageError);
  // Twenty bytes that each promise another run past the ten that a 64-bit number can fill at seven
  // bits a byte.
  EXPECT_THROW(ByteReader(std::string(20, '\xff')).read_unsigned(), StorageError);
}

TEST(Bytes, CountsAndTextsPastTheirLimitsAreDamage) {
  const auto counted = [](std::initializer_list<std::uint64_t> counts) {
    ByteWriter writer;
    for (const std::uint64_t count : counts) writer.write_unsigned(count);
    return writer.take();
  };
  // One reader takes all the counts, so that a limit on their sum can show.
  const auto read_counts = [](const std::string& bytes, std::uint64_t most) {
    ByteReader reader(bytes);
    while (!reader.at_end()) reader.read_count(most);
  };
  constexpr std::uint64_t no_limit = std::numeric_limits<std::uint64_t>::max();
  EXPECT_NO_THROW(read_counts(counted({1 << 19, 1 << 19}), no_limit));
  // Two counts of 524,288 come to 1,048,576 and pass; a single one more is refused although `most`
  // allows it, so the sum is limited too.
  EXPECT_THROW(read_counts(counted({1 << 19, 1 << 19, 1}), no_limit), StorageError);
  EXPECT_THROW(read_counts(counted({no_limit}), no_limit), StorageError);
  EXPECT_THROW(read_counts(counted({3}), 2), StorageError);

  ByteWriter writer;
  // All 5 MiB are there to be read, so it is the size alone that is refused.
  writer.write_text(std::string(5 << 20, 'x'));
  EXPECT_THROW(ByteReader(writer.take()).read_text(), StorageError);
}

}  // namespace
}  // namespace terravox
