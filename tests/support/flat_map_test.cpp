/*
 * Makes the same 2000 random changes to a `FlatMap` and a `std::map` and compares them after each.
 * The fixed seed repeats the same run every time.
 */
#include "support/flat_map.hpp"

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "support/random.hpp"

namespace terravox {
namespace {

TEST(FlatMap, AgreesWithAMapThroughRandomChanges) {
  FlatMap<int, int> flat;
  std::map<int, int> tree;
  SeededRandom random(3);
  for (int round = 0; round < 2000; ++round) {
    // Only 41 keys, so that changes often meet a key already there.
    const int key = random.random_int_between(0, 40);
    if (random.one_in(3)) {
      if (const auto found = flat.find(key); found != flat.end()) flat.erase(found);
      tree.erase(key);
    } else if (random.one_in(2)) {
      EXPECT_EQ(flat.emplace(key, round).second, tree.emplace(key, round).second);
    } else {
      // A missing key starts at zero in both.
      flat[key] += round;
      tree[key] += round;
    }
    // Compares order too: the flat map must iterate by ascending key.
    ASSERT_EQ(std::vector(flat.begin(), flat.end()), (std::vector<std::pair<int, int>>(tree.begin(), tree.end())));
    ASSERT_EQ(flat.find(key) == flat.end(), !tree.contains(key));
  }
}

}  // namespace
}  // namespace terravox
