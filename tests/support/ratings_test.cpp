/*
 * Checks that group ratings behave as plain values although copies share their storage: a change
 * to one copy stays out of the other, and equality looks at the contents alone.
 */
#include "support/ratings.hpp"

#include <gtest/gtest.h>

namespace terravox {
namespace {

TEST(RatingsTest, ACopyChangesApartFromTheRatingsThatItSharesWith) {
  const GroupRatings original{{"stone", 1}, {"cracky", 3}};
  GroupRatings copy = original;
  copy.set("cracky", 2);
  copy.set("stairs", 1);
  copy.erase("stone");

  EXPECT_EQ(original.rating("cracky"), 3);
  EXPECT_TRUE(original.has("stone"));
  EXPECT_FALSE(original.has("stairs"));
  EXPECT_EQ(copy, (GroupRatings{{"cracky", 2}, {"stairs", 1}}));
}

TEST(RatingsTest, RatingsEmptiedByErasingEqualThoseNeverFilled) {
  GroupRatings emptied{{"wood", 1}};
  emptied.erase("wood");
  // Erasing a name that is already gone changes nothing.
  emptied.erase("wood");

  EXPECT_TRUE(emptied.empty());
  EXPECT_EQ(emptied, GroupRatings{});
  // An absent group rates 0.
  EXPECT_EQ(emptied.rating("wood"), 0);
}

}  // namespace
}  // namespace terravox
