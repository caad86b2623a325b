/*
 * Checks which pickaxe can start on which node, and how long a pickaxe lasts.
 */
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

using ToolTest = ContentTest;

TEST_F(ToolTest, EachPickaxeReachesFurtherThanTheLast) {
  constexpr std::string_view picks[] = {"default:pick_wood", "default:pick_stone", "default:pick_steel",
                                        "default:pick_gold"};
  // The number is the index of the weakest pickaxe that works, and every later one must work too.
  // Obsidian has 2, so wood and stone fail while steel and gold succeed. Bedrock has 4, one past
  // the last index, so none may dig it.
  const std::pair<std::string_view, int> first_pick_to_dig[] = {
      {"default:stone_with_coal", 0}, {"default:stone_with_iron", 1}, {"default:stone_with_diamond", 2},
      {"default:obsidian", 2},        {"default:diamondblock", 3},    {"default:bedrock", 4},
  };
  for (const auto& [node, first] : first_pick_to_dig) {
    world.put({1, 0, 0}, node);
    for (int pick = 0; pick < std::ssize(picks); ++pick) {
      ann.hold(picks[pick]);
      EXPECT_EQ(bool(ann.client().start_dig({1, 0, 0}).outcome), pick >= first) << picks[pick] << " on " << node;
    }
  }
}

TEST_F(ToolTest, AWoodenPickaxeBreaksAfterTwentyDigsAndARubyOneNeverWears) {
  const auto dig_stone = [&](int times) {
    for (int dig = 0; dig < times; ++dig) {
      world.put({1, 0, 0}, "default:stone");
      ASSERT_TRUE(ann.dig({1, 0, 0}));
    }
  };
  ann.hold("default:pick_ruby");
  // One dig is enough here, as the wielded text must still be the bare name, with no wear added.
  dig_stone(1);
  EXPECT_EQ(ann.wielded(), "default:pick_ruby");

  ann.hold("default:pick_wood");
  // The pickaxe must survive its 19th dig and be gone after the 20th, which pins the limit from
  // both sides.
  dig_stone(19);
  EXPECT_EQ(ann.count("default:pick_wood"), 1);
  dig_stone(1);
  EXPECT_EQ(ann.count("default:pick_wood"), 0);
  EXPECT_TRUE(ann.heard("default_tool_breaks"));
}

}  // namespace
}  // namespace terravox
