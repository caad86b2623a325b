/*
 * Works a potion shelf through a test player's clicks, puts, takes, digs and crafts, then reads
 * back node metadata, slots and node names. Hover text and form are kept as text in the node's
 * metadata, so the checks compare strings. GoogleTest builds the fixture anew for every test, so a
 * test starts from an empty shelf just placed.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/operations.hpp"
#include "mods/load_order.hpp"
#include "platform/forms/parsed_form.hpp"
#include "platform/items/definitions/node_type_def.hpp"
#include "platform/map/map.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;

constexpr char bottle[] = "vessels:glass_bottle";

class PotionShelfTest : public testing::Test {
 protected:
  // Counts how often the image of an empty slot occurs in the stored form. A bare shelf gives 18,
  // and a filled slot loses its outline whatever the size of its pile.
  long outlines() {
    const std::string form = world.meta(shelf, node_form);
    std::size_t count = 0;
    for (std::size_t at = form.find("vessels_shelf_slot.png"); at != std::string::npos;
         at = form.find("vessels_shelf_slot.png", at + 1)) {
      ++count;
    }
    return static_cast<long>(count);
  }

  TestWorld world{{.mods = load_all_mods}};
  TestPlayer& ann = world.join("ann");
  const NodePos shelf = ann.place("vessels:shelf", {0, 0, 2});
};

TEST_F(PotionShelfTest, CountsPotionsAndBottlesInItsHoverText) {
  EXPECT_EQ(world.meta(shelf, hover_text), "Empty Potion Shelf");
  EXPECT_EQ(outlines(), 18);

  ann.right_click(shelf);
  ASSERT_TRUE(ann.put("vessels:glass_bottle 5", shelf, "vessels"));
  EXPECT_EQ(world.meta(shelf, hover_text), "Potion Shelf\n(Potions: 0, Bottles 5:)");
  // Three potions add three to the text but fill one slot, so with the bottles' slot 18 outlines
  // become 16.
  ASSERT_TRUE(ann.put("pep:speedplus 3", shelf, "vessels", 17));
  EXPECT_EQ(world.meta(shelf, hover_text), "Potion Shelf\n(Potions: 3, Bottles 5:)");
  EXPECT_EQ(outlines(), 16);
  EXPECT_EQ(world.meta(shelf, "version"), "2");

  ann.take(shelf, "vessels", 0);
  ann.take(shelf, "vessels", 17);
  EXPECT_EQ(world.meta(shelf, hover_text), "Empty Potion Shelf");
  EXPECT_EQ(outlines(), 18);
}

TEST_F(PotionShelfTest, TakesVesselsOnlyAndOneAtATimeIntoTheSplitSlot) {
  ann.right_click(shelf);
  EXPECT_FALSE(ann.put("default:stick", shelf, "vessels"));
  EXPECT_FALSE(ann.put("default:stick", shelf, "split"));

  // Ten bottles are offered and a single one is stored; a pile of one is written without a count.
  ann.put("vessels:glass_bottle 10", shelf, "split");
  EXPECT_EQ(world.slot(shelf, "split"), bottle);
  ann.take(shelf, "split");
  ann.put("vessels:glass_bottle 10", shelf, "vessels");
  // Moving within the shelf meets the same limit: one of ten crosses over and nine stay behind.
  ann.client().move_items({shelf, "vessels", 0}, {shelf, "split", 0});
  EXPECT_EQ(world.slot(shelf, "split"), bottle);
  EXPECT_EQ(world.slot(shelf, "vessels"), "vessels:glass_bottle 9");
}

TEST_F(PotionShelfTest, StaysWhileAnythingLiesOnIt) {
  ann.right_click(shelf);
  ann.put(bottle, shelf, "split");
  ann.hold("default:axe_steel");
  ann.dig(shelf);
  ASSERT_EQ(world.name_at(shelf), "vessels:shelf");

  ann.take(shelf, "split");
  ann.hold("default:axe_steel");
  ann.dig(shelf);
  EXPECT_EQ(world.name_at(shelf), "air");
}

TEST_F(PotionShelfTest, GuardsItsVesselsWhereTheyAreProtected) {
  ann.right_click(shelf);
  ann.put(bottle, shelf, "vessels");
  // From here the position counts as protected against ann alone, which is why her bottle goes in
  // beforehand.
  world.game().operations.position_protected = [](NodePos, std::string_view name) { return name == "ann"; };
  EXPECT_FALSE(ann.take(shelf, "vessels"));
  EXPECT_FALSE(ann.put(bottle, shelf, "vessels", 1));
  EXPECT_FALSE(ann.client().move_items({shelf, "vessels", 0}, {shelf, "vessels", 1}));
}

TEST_F(PotionShelfTest, ABlastGivesBothListsAndTheShelf) {
  ann.right_click(shelf);
  ann.put("vessels:glass_bottle 2", shelf, "vessels");
  ann.put(bottle, shelf, "split");
  // The drops come back in a fixed order: the vessels list, the split slot, then the shelf itself.
  // The call also removes the node.
  const auto drops = world.map().read_node(shelf).definition()->handle_blast(world.game(), shelf);
  std::vector<std::string> texts;
  std::ranges::transform(drops, std::back_inserter(texts), [](const ItemPile& pile) { return pile.pile_to_text(); });
  EXPECT_THAT(texts, ElementsAre("vessels:glass_bottle 2", bottle, "vessels:shelf"));
  EXPECT_EQ(world.name_at(shelf), "air");
}

TEST_F(PotionShelfTest, BottlesAndTheShelfAreCrafted) {
  constexpr char glass[] = "default:glass";
  // The nine cells run row by row, so the glass forms a V below a blank row.
  EXPECT_EQ(ann.craft({"", "", "", glass, "", glass, "", glass, ""}), "vessels:glass_bottle 4");
  EXPECT_EQ(ann.craft({"default:wood", "default:wood", "default:wood", bottle, "pep:speedplus", bottle, "default:wood",
                       "default:wood", "default:wood"}),
            "vessels:shelf");
}

}  // namespace
}  // namespace terravox
