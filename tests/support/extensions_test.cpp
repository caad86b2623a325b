/*
 * Checks that `Extensions` holds at most one part of each type, found by that exact type. Setting
 * a type again replaces its part and leaves the others alone.
 */
#include "support/extensions.hpp"

#include <string>

#include <gtest/gtest.h>

namespace terravox {
namespace {

struct Colour {
  std::string name;
};
/// The same layout as `Colour`, so that only the type tells them apart.
struct Flavour {
  std::string name;
};

TEST(Extensions, FindsEachPartByItsTypeAndReplacesOnlyTheSameType) {
  Extensions extensions = Extensions::of(Colour{"red"}, 7);
  EXPECT_EQ(extensions.find<Flavour>(), nullptr);
  // Stops the test here on null, since the next line reads through the pointer.
  ASSERT_NE(extensions.find<Colour>(), nullptr);
  EXPECT_EQ(extensions.find<Colour>()->name, "red");

  extensions.set(Flavour{"sour"});
  extensions.set(Colour{"blue"});
  const Extensions copy = extensions;
  EXPECT_EQ(copy.find<Colour>()->name, "blue");
  EXPECT_EQ(copy.find<Flavour>()->name, "sour");
  ASSERT_NE(copy.find<int>(), nullptr);
  EXPECT_EQ(*copy.find<int>(), 7);
  // An `int` is not found as a `long`, even where both have the same size.
  EXPECT_EQ(copy.find<long>(), nullptr);
}

}  // namespace
}  // namespace terravox
