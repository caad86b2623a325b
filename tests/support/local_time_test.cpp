/*
 * Checks local time text without assuming which time zone the machine is set to.
 */
#include "support/text/local_time.hpp"

#include <gmock/gmock.h>

namespace terravox {
namespace {

TEST(LocalTime, FollowsTheFormatInTheClassicLocale) {
  constexpr std::int64_t september_2001 = 1'000'000'000;
  EXPECT_EQ(local_time_text(september_2001, "%Y"), "2001");
  // The instant is 01:46:40 UTC on Sunday 9 September, so zones far enough west still show
  // Saturday the 8th.
  EXPECT_THAT(local_time_text(september_2001, "%c"), ::testing::MatchesRegex("(Sat|Sun) Sep  [89] .* 2001"));
  EXPECT_EQ(local_time_text(september_2001, "%H:%M:%S").size(), 8u);
}

}  // namespace
}  // namespace terravox
