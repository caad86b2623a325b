/*
 * Checks splitting, cutting, lowercasing and colour stripping, including text with incomplete
 * characters or codes.
 */
#include "support/text/text.hpp"

#include <gmock/gmock.h>

#include "support/text/color.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsWithOrWithoutEmptyFields) {
  EXPECT_THAT(split_text(",a,,b,", ','), ElementsAre("a", "b"));
  EXPECT_THAT(split_text(",a,,b,", ',', EmptyFields::keep), ElementsAre("", "a", "", "b", ""));
}

TEST(Text, KeepsCharactersWhole) {
  // The characters take 1, 2 and 3 bytes, so byte 5 falls inside "€" and the cut moves back to
  // byte 3.
  EXPECT_EQ(cut_at_character("aЖ€", 5), "aЖ");
  EXPECT_EQ(cut_at_character("aЖ€", 2), "a");
  EXPECT_EQ(lower_text_unicode("ЁЖ Ä×Ω\xD0"), "ёж ä×ω\xD0");
}

TEST(Text, LosesOnlyCompleteColorCodes) {
  EXPECT_EQ(strip_color_codes("{a}" + color_text("red", "b}") + "\x1b{c"), "{a}b}\x1b{c");
}

}  // namespace
}  // namespace terravox
