/*
 * Checks when a shared function counts as empty and how long its callable lives. The second test
 * reads the owner count of a captured pointer to see how many callables exist.
 */
#include "support/shared_function.hpp"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace terravox {
namespace {

int twice(int value) {
  return value * 2;
}

TEST(SharedFunctionTest, IsEmptyForEveryKindOfNothing) {
  using Doubling = SharedFunction<int(int)>;
  int (*no_function)(int) = nullptr;
  // A null function pointer and an empty `std::function` must be seen through; merely wrapped,
  // they would look callable.
  const Doubling empties[] = {Doubling(), Doubling(nullptr), Doubling(no_function),
                              Doubling(std::function<int(int)>())};
  for (const Doubling& empty : empties) EXPECT_FALSE(empty);

  EXPECT_EQ(Doubling(twice)(4), 8);
  EXPECT_EQ(Doubling(std::function<int(int)>(twice))(5), 10);
}

TEST(SharedFunctionTest, CopiesShareOneCallableThatLivesAsLongAsTheLastOfThem) {
  const auto counter = std::make_shared<int>(0);
  auto copy = std::make_unique<SharedFunction<std::string(const std::string&)>>();
  {
    SharedFunction<std::string(const std::string&)> original = [counter](const std::string& name) {
      return name + std::to_string(++*counter);
    };
    *copy = original;
    // One owner is `counter`, the other the single shared callable; a cloned callable would make
    // it three.
    EXPECT_EQ(counter.use_count(), 2);
    EXPECT_EQ(original("stone"), "stone1");
  }
  // The count goes on from 1 to 2 after `original` is gone, so both used the same state.
  EXPECT_EQ((*copy)("wood"), "wood2");

  SharedFunction<std::string(const std::string&)> moved = std::move(*copy);
  EXPECT_FALSE(*copy);
  copy.reset();
  EXPECT_EQ(counter.use_count(), 2);
  moved = nullptr;
  EXPECT_EQ(counter.use_count(), 1);
}

}  // namespace
}  // namespace terravox
