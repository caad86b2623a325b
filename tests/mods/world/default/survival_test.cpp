/*
 * Plays through the tool progression from bare hands to a diamond, with each step paid for by what
 * the earlier ones yielded. Harvesting fills the main list, crafting and smelting withdraw from
 * it, and an ingredient that is missing fails the test where it is taken out.
 */
#include <gmock/gmock.h>

#include "mods/load_order.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

/// Plays the whole game with nothing but what the player has dug and made.
class SurvivalTest : public testing::Test {
 protected:
  SurvivalTest() { ann.inventory().inv_replace_list("main"); }

  void harvest(std::string_view node, int count, std::string_view tool) {
    for (int dig = 0; dig < count; ++dig) {
      world.put({1, 0, 0}, node);
      // An empty tool name leaves the wielded slot as it is, which at the start means a bare hand.
      EXPECT_TRUE(tool.empty() || ann.client().wield_item(tool)) << tool;
      EXPECT_EQ(ann.dig({1, 0, 0}).refusal, std::nullopt) << node;
    }
  }

  std::string take_out(std::string_view item) {
    return ann.inventory().inv_withdraw("main", world.pile(item)).pile_to_text();
  }

  std::string craft(const std::vector<std::string_view>& grid) {
    // Each cell is paid for from the main list first. An empty cell withdraws an empty pile, whose
    // text is empty too, so it passes the same check.
    for (const std::string_view item : grid) EXPECT_EQ(take_out(item), item);
    return ann.craft(grid);
  }

  std::string craft_pickaxe(std::string_view head) {
    // The grid is three wide and filled row by row: three heads on top, then a stick in the middle
    // of each row below.
    return craft({head, head, head, "", "default:stick", "", "", "default:stick"});
  }

  void smelt(NodePos furnace, std::string_view ore) {
    ann.right_click(furnace);
    ann.put(take_out(ore), furnace, "src");
    ann.put(take_out("default:coal_lump"), furnace, "fuel");
    // One lump and 12 seconds have to be enough for the largest load here, three pieces of ore.
    world.run_for(12s);
    ann.take(furnace, "dst");
    ann.client().close_form();
  }

  TestWorld world{{.mods = load_all_mods, .settings = {{"node_drop", "false"}}}};
  TestPlayer& ann = world.join("ann");
};

TEST_F(SurvivalTest, LeadsFromATreeToADiamond) {
  const auto* const wood = "default:wood";
  const auto* const cobble = "default:cobble";

  harvest("default:tree", 2, "");
  // Two trunks give 8 wood: 4 become 8 sticks and 3 the pickaxe. The three pickaxes take 6 of the
  // sticks.
  for (int trunk = 0; trunk < 2; ++trunk) ASSERT_EQ(craft({"default:tree"}), "default:wood 4");
  for (int pair = 0; pair < 2; ++pair) ASSERT_EQ(craft({wood, "", "", wood}), "default:stick 4");
  ASSERT_EQ(craft_pickaxe(wood), "default:pick_wood");

  // Eleven is the exact need: 3 cobble for the pickaxe and 8 for the furnace.
  harvest("default:stone", 11, "default:pick_wood");
  ASSERT_EQ(craft_pickaxe(cobble), "default:pick_stone");
  ASSERT_EQ(craft({cobble, cobble, cobble, cobble, "", cobble, cobble, cobble, cobble}), "default:furnace");
  const NodePos furnace{0, 0, 2};
  ann.client().wield_item("default:furnace");
  // Right-clicking the node below puts the furnace on top of it, at the position used for
  // smelting.
  ann.right_click(furnace.below());

  harvest("default:stone_with_coal", 2, "default:pick_stone");
  harvest("default:stone_with_iron", 3, "default:pick_stone");
  smelt(furnace, "default:stone_with_iron 3");
  ASSERT_EQ(craft_pickaxe("default:steel_ingot"), "default:pick_steel");

  harvest("default:stone_with_diamond", 1, "default:pick_steel");
  smelt(furnace, "default:stone_with_diamond");
  EXPECT_EQ(ann.count("default:diamond"), 1);
}

}  // namespace
}  // namespace terravox
