/*
 * Checks how the system's large page setting is read: the word in brackets is the mode in force.
 */
#include "support/memory/large_page_setting.hpp"

#include <string_view>

#include <gtest/gtest.h>

namespace terravox {
namespace {

TEST(LargePageSetting, AdviceIsTakenOnlyWhereTheModeInForceUsesLargePages) {
  struct Case {
    std::string_view setting;
    bool is_taken;
  };
  // "always" and "madvise" count only when whole and enclosed in both brackets; a setting with no
  // such word means no.
  constexpr Case cases[] = {
      {"always [madvise] never\n", true},  {"[always] madvise never", true},
      {"always madvise [never]\n", false}, {"", false},
      {"always madvise never", false},     {"\x01[\xff", false},
      {"always [madvise", false},          {"[madvise ] never", false},
  };
  for (const Case& test : cases) EXPECT_EQ(takes_large_page_advice(test.setting), test.is_taken) << test.setting;
}

}  // namespace
}  // namespace terravox
