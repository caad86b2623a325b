/*
 * Runs one tool with two group capabilities against nodes of varying ratings and levels, and
 * compares whether it can dig, how long it takes and how much it wears.
 */
#include "platform/items/digging/dig_capabilities.hpp"

#include <gtest/gtest.h>

namespace terravox {
namespace {

TEST(DigParametersTest, TimeAndWearFollowRatingAndLevel) {
  // The times are for ratings 1, 2 and 3 in turn, so cracky has none for rating 1. Sixteen uses
  // cost 65536 / 16 = 4096 wear each, and 0 uses means no wear at all.
  const DigCapabilities tool{.cap_group_digging = {
                                 {"cracky", {.dig_times = {std::nullopt, 3, 2}, .dig_uses = 16, .dig_max_level = 2}},
                                 {"snappy", {.dig_times = {4, 1, 1}, .dig_uses = 0}},
                             }};
  const struct {
    const char* what;
    GroupRatings groups;
    // Levels at or one below the tool's maximum change nothing, while two below halve both values:
    // 3 seconds become 1.5 and 4096 wear becomes 2048. Where two groups fit, the faster one also
    // decides the wear. An immediate rating of 3 takes no time and 2 takes half a second, both
    // without wear, and 1 has no effect.
    DigParameters expected;
  } cases[] = {
      {"at the tool's level", {{"cracky", 2}, {"level", 2}}, {true, 3, 4096}},
      {"one level below", {{"cracky", 2}, {"level", 1}}, {true, 3, 4096}},
      {"two levels below", {{"cracky", 2}}, {true, 1.5, 2048}},
      {"above the tool's level", {{"cracky", 2}, {"level", 3}}, {}},
      {"above the default level", {{"snappy", 3}, {"level", 2}}, {}},
      {"no time for the rating", {{"cracky", 1}}, {}},
      {"ratings out of range", {{"cracky", 4}, {"snappy", -1}}, {}},
      {"the faster group", {{"cracky", 2}, {"snappy", 2}}, {true, 1, 0}},
      {"immediate", {{"cracky", 2}, {"dig_immediate", 3}}, {true, 0, 0}},
      {"nearly immediate", {{"dig_immediate", 2}}, {true, 0.5, 0}},
      {"not immediate", {{"snappy", 1}, {"dig_immediate", 1}}, {true, 4, 0}},
  };
  for (const auto& [what, groups, expected] : cases) {
    const DigParameters dig = dig_parameters(groups, tool);
    EXPECT_EQ(dig.is_diggable, expected.is_diggable) << what;
    EXPECT_EQ(dig.dig_seconds, expected.dig_seconds) << what;
    EXPECT_EQ(dig.dig_wear_amount, expected.dig_wear_amount) << what;
  }
}

}  // namespace
}  // namespace terravox
