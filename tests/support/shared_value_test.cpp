/*
 * Checks a value that copies share until one is changed through non-const access, and that can
 * also be unset. Addresses show whether storage is shared, and `Counted` shows how many values are
 * alive at each step.
 */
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
  // Read through const, because non-const access is what parts a copy from the others.
  EXPECT_EQ(&*std::as_const(copy), &*original);

  copy->push_back("glass");
  EXPECT_EQ(original->size(), 2);
  EXPECT_EQ(copy->size(), 3);
  EXPECT_NE(copy, original);

  SharedValue<std::vector<std::string>> alone = std::vector<std::string>{"sand"};
  // A sole owner has nobody to part from, so it changes the value in place and the address stays.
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

/// Counts its living copies, so that a value kept too long or let go too soon shows.
struct Counted {
  explicit Counted(int& living) : living(&living) { ++living; }
  // Declaring this leaves the type without a move constructor, so moves copy and count as well.
  Counted(const Counted& other) : living(other.living) { ++*living; }
  ~Counted() { --*living; }

  int* living;
  int mark = 0;
};

TEST(SharedValueTest, TheLastCopyToGoTakesTheValueWithIt) {
  int living = 0;
  {
    SharedValue<Counted> first = Counted(living);
    SharedValue<Counted> second = first;
    first.reset();
    EXPECT_EQ(living, 1);

    first = second;
    // The value is shared with `second` here, so this write first makes a second living value.
    first->mark = 1;
    EXPECT_EQ(living, 2);
    EXPECT_EQ(std::as_const(second)->mark, 0);

    // Drops the unmarked value, whose last owner was `second`.
    second = first;
    EXPECT_EQ(living, 1);
    second = std::move(first);
    EXPECT_EQ(living, 1);
  }
  EXPECT_EQ(living, 0);
}

}  // namespace
}  // namespace terravox
