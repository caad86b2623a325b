/*
 * Checks how numbers and positions become text and are read back. Numbers have a rounded form and
 * an exact one, and three parsers that differ in range and in the spellings they take. Text that
 * does not fit as a whole gives no value, rather than the part that could be read.
 */
#include "support/text/numbers.hpp"

#include <gtest/gtest.h>

#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

TEST(Numbers, AreWrittenForPeopleAndForStorage) {
  const struct {
    double number;
    std::string_view readable;
    std::string_view exact;
  } cases[] = {
      {-7.5, "-7.5", "-7.5"},   {100000, "100000", "100000"}, {0.1 + 0.2, "0.3", "0.30000000000000004"},
      {1e20, "1e+20", "1e+20"}, {-0.0, "-0", "-0"},           {5e-324, "4.9406564584125e-324", "5e-324"},
  };
  // The readable form rounds to 14 significant digits, which turns 0.30000000000000004 into 0.3.
  for (const auto& [number, readable, exact] : cases) {
    EXPECT_EQ(number_to_text(number), readable);
    EXPECT_EQ(number_to_exact_text(number), exact);
    std::string appended = "x=";
    append_exact_number(appended, number);
    EXPECT_EQ(appended, "x=" + std::string(exact));
    // Only the exact text is parsed back. Since -0.0 == 0.0, this line cannot see a lost sign; the
    // text comparisons above do.
    EXPECT_EQ(parse_number(exact), number);
  }
}

TEST(Numbers, OnlyAWholeFiniteDecimalTextIsANumber) {
  const std::pair<std::string_view, double> numbers[] = {{"1.", 1}, {" 007 ", 7}, {"-.5", -0.5}, {"+2e3", 2000}};
  for (const auto& [text, number] : numbers) EXPECT_EQ(parse_number(text), number) << text;
  for (const char* text : {"", "+", "+-1", "1 2", "1e", "1e999", "inf", "nan", "0x10"}) {
    EXPECT_FALSE(parse_number(text)) << text;
  }

  EXPECT_EQ(parse_integer("5.0"), 5);
  EXPECT_EQ(parse_integer("-2147483648"), std::numeric_limits<int>::min());
  EXPECT_FALSE(parse_integer("5.5"));
  // One more than the largest int, so it is refused rather than wrapped or clamped.
  EXPECT_FALSE(parse_integer("2147483648"));
}

TEST(Numbers, WholeNumbersKeepEveryDigitOfTheirSixtyFourBits) {
  // This is 2^53 + 1, which no double can hold: a detour through double would end in 992.
  EXPECT_EQ(parse_whole_number(" +9007199254740993 "), std::int64_t{9007199254740993});
  EXPECT_EQ(parse_whole_number("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  // Unlike `parse_integer`, this parser refuses "5.0". The fourth text is 2^63, one past the
  // largest value.
  for (const char* text : {"", "5.0", "1e3", "9223372036854775808", "+-1"}) {
    EXPECT_FALSE(parse_whole_number(text)) << text;
  }
}

TEST(PositionText, IsRoundedWithoutTrailingOrNegativeZeros) {
  // With one decimal the tie 1.25 goes up to 1.3, and -0.04 rounds to zero, whose minus sign is
  // dropped.
  EXPECT_EQ(format_position(Vec3{1.25, -0.04, 3}, 1), "(1.3,0,3)");
  EXPECT_EQ(format_position(Vec3{1.25, -0.04, 3}), "(1.25,-0.04,3)");
}

TEST(PositionText, NeedsExactlyThreeNumbers) {
  for (const char* text : {"(1,-2.5,3)", "1 -2.5  3", " ( 1 , -2.5, 3 ) "}) {
    EXPECT_EQ(parse_position(text), (Vec3{1, -2.5, 3})) << text;
  }
  for (const char* text : {"", "(", "1,2", "1,2,3,4", "1,,2,3", "1,2,3,", "(1,2,3", "1,nan,3"}) {
    EXPECT_FALSE(parse_position(text)) << text;
  }

  // The corners come back in the order written, not sorted into a lowest and a highest.
  EXPECT_EQ(parse_area("(4, 5, 6) (1,2,3)"), std::pair(Vec3{4, 5, 6}, Vec3{1, 2, 3}));
  EXPECT_FALSE(parse_area("(1,2,3)"));
  EXPECT_FALSE(parse_area("(1,2,3) (4,5,6) (7,8,9)"));
}

}  // namespace
}  // namespace terravox
