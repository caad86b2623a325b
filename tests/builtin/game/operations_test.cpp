#include "builtin/game/operations.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

/// Whatever a protection mod puts in place of the position test also guards actions, and an action test of its own
/// replaces only that.
TEST(OperationsTest, ActionsAreProtectedWherePositionsAre) {
  TestWorld world;
  Operations& operations = world.game().operations;
  EXPECT_FALSE(operations.action_protected({0, 0, 0}, "anna"));

  operations.position_protected = [](NodePos pos, std::string_view name) { return pos.y > 0 && name != "owner"; };
  EXPECT_TRUE(operations.action_protected({0, 1, 0}, "anna"));
  EXPECT_TRUE(operations.action_protected({0, 1, 0}, ""));
  EXPECT_FALSE(operations.action_protected({0, 1, 0}, "owner"));
  EXPECT_FALSE(operations.action_protected({0, 0, 0}, "anna"));

  operations.action_protected = [](NodePos, std::string_view) { return true; };
  EXPECT_TRUE(operations.action_protected({0, 0, 0}, "anna"));
  EXPECT_FALSE(operations.position_protected({0, 0, 0}, "anna"));
}

}  // namespace
}  // namespace terravox
