#include "support/shared_value.hpp"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace terravox {
namespace {

TEST(SharedValueTest, CopiesShareTheValueUntilOneOfThemChangesIt) {
  const SharedValue<std::vector<std::string>> original = std::vector<std::string>{"stone", "wood"};
  SharedValue<std::vector<std::string>> copy = original;
  EXPECT_EQ(&*std::as_const(copy), &*original);

  copy->push_back("glass");
  EXPECT_EQ(original->size(), 2);
  EXPECT_EQ(copy->size(), 3);
  EXPECT_NE(copy, original);

  SharedValue<std::vector<std::string>> alone = std::vector<std::string>{"sand"};
  const std::string* before = &alone->front();
  alone->front() = "gravel";
  EXPECT_EQ(&alone->front(), before);
}

TEST(SharedValueTest, IsUnsetLikeAnOptional) {
  SharedValue<int> value = std::optional<int>{};
  EXPECT_FALSE(value);
  EXPECT_EQ(value, SharedValue<int>(std::nullopt));

  value = 3;
  EXPECT_TRUE(value.has_value());
  EXPECT_EQ(value, SharedValue<int>(3));
  value.reset();
  EXPECT_FALSE(value);
}

}  // namespace
}  // namespace terravox
