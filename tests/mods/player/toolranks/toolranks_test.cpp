/*
 * Checks how tools gain levels from the uses counted in their "dug" metadata. Some tests dig in
 * the world to cover the title, the sound and the chat line; others call new_afteruse() directly
 * with a chosen count and wear.
 */
#include "mods/player/toolranks/toolranks.hpp"

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/load_order.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

class ToolRanksTest : public testing::Test {
 protected:
  ToolRanksTest() {
    // Lets the join finish and drops its messages, so that chat checks see just what the tool
    // causes.
    world.step();
    ann.events.clear();
  }

  ItemPile pick_with_uses(int uses) {
    ItemPile pick = world.pile("default:pick_diamond");
    pick.metadata().meta_put_int("dug", uses);
    return pick;
  }

  static void load_mods(ModLoader& mods) {
    load_all_mods(mods);
    // The rating of 0 is deliberate: having the armor_use group at all makes this tool armour.
    mods.load("suit", [](Game& game) { game.items.define_tool("suit:cap", {.group_ratings = {{"armor_use", 0}}}); });
  }

  TestWorld world{{.mods = load_mods, .multiplayer = true}};
  ToolRanks& ranks = world.mod<ToolRanks>();
  TestPlayer& ann = world.join("Ann");
};

TEST_F(ToolRanksTest, ADigThatReachesALevelIsAnnouncedOnceAndShownInTheTitle) {
  const std::string name = strip_color_codes(world.game().items.find_tool("default:pick_diamond")->item_title);
  ann.handle().player_set_wielded_pile(pick_with_uses(255));
  ann.dig({1, -1, 0});
  EXPECT_EQ(strip_color_codes(ann.handle().player_wielded_pile().metadata().meta_read_text(item_meta_title)),
            name + "\nLevel: 2\nUses: 256");
  EXPECT_TRUE(ann.heard("toolranks_levelup"));

  ann.dig({2, -1, 0});
  EXPECT_EQ(ann.handle().player_wielded_pile().metadata().meta_read_int("dug"), 257);
  EXPECT_THAT(ann.chat(), ElementsAre("Your tool \"" + name + "\" got a new level!"));
}

TEST_F(ToolRanksTest, HigherLevelsWearLess) {
  // The use is counted before the wear is worked out, so 255 becomes 256 and already pays level 2:
  // 840 / 1.5 = 560. The top level divides by 3, and a counter at the integer limit must not wrap
  // round to level 1.
  for (const auto& [uses_before, wear] :
       {std::pair{0, 840}, {254, 840}, {255, 560}, {511, 480}, {16382, 305}, {16383, 280}, {2147483647, 280}}) {
    ItemPile pick = pick_with_uses(uses_before);
    ranks.new_afteruse(pick, ann.handle(), 840);
    EXPECT_EQ(pick.pile_wear(), wear) << uses_before;
  }
}

TEST_F(ToolRanksTest, AUseWithoutWearIsNotCountedAndACreativeOneDoesNotWear) {
  ItemPile pick = pick_with_uses(7);
  ranks.new_afteruse(pick, ann.handle(), 0);
  // Equality covers the counter too, which stays at 7.
  EXPECT_EQ(pick, pick_with_uses(7));

  ann.grant("creative");
  ranks.new_afteruse(pick, ann.handle(), 100);
  EXPECT_EQ(pick.metadata().meta_read_int("dug"), 8);
  EXPECT_EQ(pick.pile_wear(), 0);
}

TEST_F(ToolRanksTest, AWornToolWarnsOnEveryUseUntilItBreaks) {
  ItemPile pick = world.pile("default:pick_diamond 1 63500");
  // Wear goes from 63500 to 64500 and 65500, with a warning each time. The third use would pass
  // the limit of 65535, so the tool breaks.
  for (int use = 0; use < 3; ++use) ranks.new_afteruse(pick, ann.handle(), 1000);
  EXPECT_TRUE(pick.pile_is_empty());
  EXPECT_THAT(ann.chat(), ElementsAre(testing::EndsWith("is almost broken!"), testing::EndsWith("is almost broken!")));
  EXPECT_TRUE(ann.heard("default_tool_breaks"));
}

TEST_F(ToolRanksTest, ArmorIsNotRanked) {
  EXPECT_TRUE(world.game().items.find_tool("default:sword_steel")->extensions.find<RankedTool>());
  EXPECT_FALSE(world.game().items.find_tool("suit:cap")->extensions.find<RankedTool>());
}

}  // namespace
}  // namespace terravox
