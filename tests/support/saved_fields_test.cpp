/*
 * Checks that a struct's listed fields survive being written as a `return {...}` record and read
 * back. `Sample` has a field of each shape under test; `stored` writes it and `restored` reads
 * text into a default one, so a field missing from the text keeps its default. The later tests
 * compare writers that carry state from record to record, `RecordWriter` after `restart` and
 * `WrittenFields`, with a new writer that has none. The last one compares number text with
 * `std::to_chars`.
 */
#include "support/records/saved_fields.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "support/records/value_text.hpp"
#include "support/records/written_fields.hpp"

namespace terravox {
namespace {

enum class Gait { walk, trot };

// The argument's value is not used; its type alone picks this overload. The names must stand in
// the order of the enumerators, as `trot`, value 1, is stored as the second name.
constexpr std::array<std::string_view, 2> stored_names(Gait /*gait*/) {
  return {"walk", "trot"};
}

struct Sample {
  // A default other than zero shows that a stored 0 is written and that an absent count is left
  // alone.
  int count = 5;
  double share = 0;
  Gait gait = Gait::walk;
  std::optional<std::string> name;
  std::optional<bool> flag;
  Box box;
  Vec3 point;
  std::vector<std::vector<std::string>> offers;
  std::variant<double, Ratings<double>> armor;
  NameMap<Vec3> marks;
  NameSet tags;

  // Pairs each stored name with its member. A member left out here would be neither written nor
  // read, and the round trip would fail for it once it differs from its default.
  static void saved_fields(auto field) {
    field("count", &Sample::count);
    field("share", &Sample::share);
    field("gait", &Sample::gait);
    field("name", &Sample::name);
    field("flag", &Sample::flag);
    field("box", &Sample::box);
    field("point", &Sample::point);
    field("offers", &Sample::offers);
    field("armor", &Sample::armor);
    field("marks", &Sample::marks);
    field("tags", &Sample::tags);
  }

  // Compares doubles with ==, which takes -0.0 and 0.0 as equal. Tests that care about a zero's
  // sign therefore compare the written text instead.
  friend bool operator==(const Sample&, const Sample&) = default;
};

std::string stored(const Sample& sample) {
  RecordWriter record;
  record.write_fields(sample);
  return std::move(record).finish();
}

Sample restored(std::string_view text) {
  Sample sample;
  RecordReader::read_fields(deserialize_value(text), sample);
  return sample;
}

TEST(SavedFields, SurviveTheRoundTripAndOnlyChangedOnesAreWritten) {
  // Each field differs from its default, so each must be written. The name holds a quote, a brace
  // and a line break, which would end the string or the table early if written raw; `flag` is
  // false rather than absent, and one of the offers is an empty list.
  const Sample sample{
      .count = 0,
      .share = 1e-7 / 3,
      .gait = Gait::trot,
      .name = "\"},\n",
      .flag = false,
      .box = {-0.4, -1, -0.4, 0.4, 0.3, 0.4},
      .point = {1, 2e20, -3},
      .offers = {{"bread 8", "emerald 2"}, {}},
      .armor = Ratings<double>{{"fleshy", 70}, {"odd name", 0.5}},
      .marks = {{"default:chest", {1, 0, -2}}, {"home", {}}},
      .tags = {"default:water_source", "a \"quoted\" name"},
  };
  EXPECT_EQ(restored(stored(sample)), sample);
  EXPECT_EQ(stored({}), "return {}");
  EXPECT_EQ(stored({.gait = Gait::trot}), R"(return {gait="trot"})");
  // A set is stored as a table whose keys are the names, each with the value true.
  EXPECT_EQ(stored({.tags = {"default:lava_source"}}), R"(return {tags={["default:lava_source"]=true}})");
}

/// A writer kept for many records must leave nothing of one record in the next.
TEST(SavedFields, AReusedWriterWritesEachRecordAsANewOneWould) {
  // Neighbours are chosen to expose leftovers: a long name before an empty record, a box before a
  // default one, and boxes that differ only in a zero's sign or in the last number.
  const std::vector<Sample> samples = {{.name = std::string(500, 'n'), .tags = {"a", "b"}},
                                       {},
                                       {.count = 7, .box = {1, 2, 3, 4, 5, 6}},
                                       {.share = 2},
                                       {.box = {0.0, -1, 0, 1, 1, 1}},
                                       {.box = {-0.0, -1, 0, 1, 1, 1}},
                                       {.box = {1, 2, 3, 4, 5, 6.5}}};
  RecordWriter record;
  // The second round lets the first sample follow the last one, and meets every sample with a
  // writer that has already written it.
  for (int round = 0; round < 2; ++round) {
    for (const Sample& sample : samples) {
      record.restart();
      record.write_fields(sample);
      EXPECT_EQ(record.finish_view(), stored(sample));
    }
  }
}

/// The text kept from the last write is taken only for a struct that writes alike, a zero's sign included.
TEST(SavedFields, FieldsWrittenAsBeforeComeOutAsFreshOnes) {
  const Sample full{.name = "x", .offers = {{"a"}}, .armor = Ratings<double>{{"fleshy", 0.0}}, .marks = {{"m", {}}}};
  // Equal neighbours give the kept text a chance to be used again; the pairs with 0.0 and -0.0
  // compare equal but must still be written apart.
  std::vector<Sample> samples = {{},
                                 {},
                                 {.share = 0.0},
                                 {.share = -0.0},
                                 {.box = {0.0, -1, 0, 1, 1, 1}},
                                 {.box = {-0.0, -1, 0, 1, 1, 1}},
                                 {.point = {0, -0.0, 0}},
                                 full,
                                 full};
  // Each change is made to a new copy of `full`, so a sample differs from the one before it both
  // in its own change and in the previous change being undone.
  for (const auto& change : std::initializer_list<void (*)(Sample&)>{
           [](Sample& sample) { sample.name.reset(); },
           [](Sample& sample) { sample.offers.front().front() = "b"; },
           [](Sample& sample) {
             sample.armor = Ratings<double>{{"fleshy", -0.0}};
           },
           [](Sample& sample) { sample.armor = 0.0; },
           [](Sample& sample) { sample.marks["m"].x = -0.0; },
           [](Sample& sample) { sample.tags.insert("t"); },
       }) {
    change(samples.emplace_back(full));
  }
  RecordWriter record;
  // Lives across all samples, since it has to remember the previous write; made anew in the loop
  // it would have nothing to reuse.
  WrittenFields<Sample> last;
  std::string scratch;
  for (const Sample& sample : samples) {
    record.restart();
    // Fields on both sides show that the struct's text fits into the middle of a record,
    // separators included, even when the struct writes no fields at all.
    record.write_field("before", 1);
    last.write(record, sample, scratch);
    record.write_field("after", 2);
    RecordWriter fresh;
    fresh.write_field("before", 1);
    fresh.write_fields(sample);
    fresh.write_field("after", 2);
    EXPECT_EQ(record.finish_view(), std::move(fresh).finish());
  }
}

TEST(SavedFields, OfTheWrongShapeCountAsAbsent) {
  const auto text = R"(return {count=1.5,share=2,gait="fly",name=3,flag="x",box={1,2},point={x=1},offers={{1}},)"
                    R"(armor="",marks={home={x=1},[2]={x=0,y=0,z=0}},tags={a=false}})";
  // Only `share` fits its field. The count is not whole, "fly" names no gait, the box and the
  // point lack numbers, the mark `home` lacks y and z, and the mark [2] has a number as its key.
  EXPECT_EQ(restored(text), Sample{.share = 2});
  // In a plain list "listed" is the value under key 1, not a key, so it does not become a tag.
  EXPECT_EQ(restored(R"(return {marks={[3]={x=1,y=2,z=3}},tags={"listed"}})"), Sample{}) << "only names are keys";
}

/// Small numbers of few decimals take a quicker road to their text, which must come out as the library's shortest form.
TEST(SavedFields, NumbersAreWrittenInTheirShortestForm) {
  const auto shortest = [](double number) {
    std::array<char, 32> digits;
    // Without a format or precision `to_chars` gives the shortest text that reads back as the same
    // double. That takes at most 24 characters, so the array has room enough.
    return std::string(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
  };
  const auto written = [](double number) {
    RecordWriter record;
    record.write_field("n", number);
    return std::move(record).finish();
  };
  // Many of these lie at edges where a short decimal form may change or fail: just below and at
  // 0.001, just below and at 1e5, and sums whose shortest text needs many digits.
  std::vector<double> numbers = {-0.0,   0.5,     -2.25,  0.1 + 0.2, 1e-7 / 3,    0.001,
                                 0.0012, 0.00099, 0.0001, 99999.5,   99999.99995, 1e5,
                                 -1e5,   123456,  2e20,   1e15 + 1,  0.3 - 1e-17, 1.0 / 3};
  // The divisions give up to five decimals: 12345 becomes 12345, 1234.5 and so on down to 0.12345.
  for (int whole = -100'500; whole <= 100'500; whole += 7) {
    for (const double scale : {1.0, 10.0, 100.0, 1e3, 1e4, 1e5}) numbers.push_back(whole / scale);
  }
  // The steps of 7 from -100500 pass over all of these or end before them.
  for (const int whole : {10'000, -10'000, 99'999, 100'000, 120'000}) numbers.push_back(whole);
  // Numbers of every size and precision, from a fixed series.
  std::uint64_t bits = 0x9e3779b97f4a7c15;
  for (int count = 0; count < 20'000; ++count) {
    // Unsigned arithmetic wraps at 2^64, so the series is the same on every run and platform.
    bits = bits * 6364136223846793005 + 1442695040888963407;
    const double number = std::bit_cast<double>(bits);
    // Random bits can also spell an infinity or a NaN, which have no place in this comparison.
    if (std::isfinite(number)) numbers.push_back(number);
    // Shifting leaves 53 bits, which a double holds exactly. Scaling by 2^-53 to 2^-60 brings them
    // below 1, and 1e4 then gives numbers below 10,000 with long fractions.
    numbers.push_back(std::ldexp(static_cast<double>(bits >> 11), -53 - static_cast<int>(bits % 8)) * 1e4);
  }
  for (const double number : numbers) {
    EXPECT_EQ(written(number), "return {n=" + shortest(number) + "}") << number;
  }
}

}  // namespace
}  // namespace terravox
