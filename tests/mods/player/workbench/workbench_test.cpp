/*
 * Plays through the workbench as a player would: crafting in the grid, cutting blocks into shapes,
 * splitting piles and repairing tools. Two lists named craft are involved, the player's 3 by 3
 * grid, which lay() fills, and the bench's own slot for the block to be cut. The bench's forms
 * list is an offer worked out from that block, so taking a shape is what uses blocks up. Most
 * tests share a fixture with the bench placed and opened; the others start from a bare world or an
 * old one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/operations.hpp"
#include "mods/load_order.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/objects/objects.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Indexes into the bench's forms list. One block gives 8 micropanels or 2 slabs, which is what the
// sums in the tests below rest on.
constexpr int micropanel_slot = 0;
constexpr int slab_slot = 5;

// Members are initialised in the order they are declared, and all of them before the constructor
// body, so world has to stay above ann, and both exist when the bench is placed.
class WorkbenchTest : public testing::Test {
 protected:
  WorkbenchTest() {
    ann.place("workbench:workbench", bench);
    ann.right_click(bench);
  }

  // Writes straight into the player's grid, past any check a move by the client would meet.
  void lay(int cell, std::string_view item) { ann.inventory().inv_set_slot("craft", cell, world.pile(item)); }
  SlotAddress main_slot(int index) { return {ann.handle().id(), "main", index}; }

  static constexpr NodePos bench{0, 0, 3};
  TestWorld world{{.mods = load_all_mods, .multiplayer = true}};
  TestPlayer& ann = world.join("ann");
};

TEST(FirstDayTest, ABenchIsCraftedAndUsedToCraftAndCarve) {
  TestWorld world({.mods = load_all_mods});
  TestPlayer& ann = world.join("singleplayer");
  ASSERT_EQ(ann.count("default:wood"), 32);

  const ObjectId body = ann.handle().id();
  // Looks the planks up again on each call, since earlier moves and crafts can change which slot
  // holds them. A failed assertion inside leaves just this lambda, not the test.
  const auto move_planks = [&](const SlotAddress& to, int count) {
    const std::vector<ItemPile> main = ann.inventory().inv_list("main");
    const auto slot = std::ranges::find(main, "default:wood", &ItemPile::pile_item_name) - main.begin();
    ASSERT_TRUE(ann.client().move_items({body, "main", static_cast<int>(slot)}, to, count));
  };
  // In a grid three wide, these cells form a 2 by 2 square.
  for (const int cell : {0, 1, 3, 4}) move_planks({body, "craft", cell}, 1);
  ASSERT_TRUE(ann.client().craft());
  ASSERT_TRUE(ann.client().wield_item("workbench:workbench"));
  const NodePos bench{0, 0, 3};
  ASSERT_TRUE(ann.right_click(bench.below()));

  ASSERT_TRUE(ann.right_click(bench));
  // 28 planks are left after the bench. Ten in each of two cells above one another make ten crafts
  // of 4 sticks, and the last 8 planks go to the bench next.
  for (const int cell : {1, 4}) move_planks({body, "craft", cell}, 10);
  ann.press("craft_all");
  EXPECT_EQ(ann.count("default:stick"), 40);
  EXPECT_EQ(ann.slot("craftpreview"), "");

  ann.press("creating");
  move_planks({bench, "craft", 0}, 8);
  EXPECT_EQ(world.slot(bench, "forms", slab_slot), "stairs:slab_default_wood 16");
  ASSERT_TRUE(ann.take(bench, "forms", slab_slot, 3));
  ann.client().close_form();
  // Three slabs cost two whole blocks, as a started block counts in full, so 6 of the 8 planks
  // fall out on closing.
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:wood 6"));

  const NodePos slab{0, 0, 2};
  ASSERT_TRUE(ann.client().wield_item("stairs:slab_default_wood"));
  ASSERT_TRUE(ann.right_click(slab.below()));
  EXPECT_EQ(world.map().read_node(slab).param2, 0);
  ann.client().hold_keys({.sneak = true});
  ann.punch(slab);
  // The sneak punch tips the slab from axis 0 to axis 1, stored as 4.
  EXPECT_EQ(world.map().read_node(slab).param2, 4);
}

TEST_F(WorkbenchTest, EachSlotTakesOnlyWhatBelongsThere) {
  const struct {
    std::string_view list;
    std::string_view offered;
    std::string_view accepted;
  } cases[] = {
      {"tool", "default:pick_steel", ""},
      {"tool", "workbench:hammer 1 5", ""},
      {"tool", "default:axe_steel 1 5", "default:axe_steel 1 5"},
      {"hammer", "default:pick_steel", ""},
      {"craft", "default:stick", ""},
      {"craft", "workbench:workbench", ""},
      {"craft", "stairs:slab_default_wood", ""},
      {"forms", "stairs:micropanel_default_wood", ""},
      {"split", "default:stick", ""},
      {"split", "default:wood 7", "default:wood 3"},
  };
  for (const auto& [list, offered, accepted] : cases) {
    ann.put(offered, bench, list);
    EXPECT_EQ(world.slot(bench, list), accepted) << offered << " into " << list;
  }
  // The wood left in split by the last case would be welcome in craft if it came from the player,
  // so it is the move within the bench that is refused.
  EXPECT_FALSE(ann.client().move_items({bench, "split", 0}, {bench, "craft", 0}));
}

TEST_F(WorkbenchTest, TheOfferFollowsTheBlocksThroughTakesAndSwaps) {
  ASSERT_TRUE(ann.put("default:wood 64", bench, "craft"));
  // 64 blocks would give 512 micropanels, but the offer stops at a full pile. Taking those 64
  // costs 64 / 8 = 8 blocks.
  EXPECT_EQ(world.slot(bench, "forms", micropanel_slot), "stairs:micropanel_default_wood 64");
  ASSERT_TRUE(ann.take(bench, "forms", micropanel_slot));
  EXPECT_EQ(world.slot(bench, "craft"), "default:wood 56");

  ASSERT_TRUE(ann.take(bench, "craft", 0, 53));
  // 56 less 53 leaves 3 blocks, which make 6 slabs.
  EXPECT_EQ(world.slot(bench, "forms", slab_slot), "stairs:slab_default_wood 6");

  ASSERT_TRUE(ann.put("default:stone", bench, "craft"));
  // Putting stone on the occupied slot swaps the piles, so the 3 planks left there join the 53
  // taken before.
  EXPECT_EQ(ann.count("default:wood"), 56);
  EXPECT_EQ(world.slot(bench, "forms", slab_slot), "stairs:slab_default_stone 2");

  ASSERT_TRUE(ann.take(bench, "forms", slab_slot, 1));
  // One slab uses up the whole stone, and with no block left the offer disappears too.
  EXPECT_EQ(world.slot(bench, "craft"), "");
  EXPECT_TRUE(world.map().node_metadata_at(bench).meta_node_inventory().inv_list_is_empty("forms"));
}

TEST_F(WorkbenchTest, ShapesCannotBeSwappedOutAndOnlyThoseThatFitArePaidFor) {
  ASSERT_TRUE(ann.put("default:wood 8", bench, "craft"));
  const SlotAddress slabs{bench, "forms", slab_slot};

  ann.inventory().inv_set_slot("main", 20, world.pile("default:stick"));
  // The target holds sticks, so this move would have to swap them into the offer. Refusing it must
  // not cost any blocks.
  EXPECT_FALSE(ann.client().move_items(slabs, main_slot(20)));
  EXPECT_FALSE(ann.client().move_items(main_slot(20), slabs));
  EXPECT_FALSE(ann.client().move_items(slabs, {bench, "split", 0}));
  EXPECT_EQ(world.slot(bench, "craft"), "default:wood 8");

  ann.inventory().inv_set_slot("main", 20, world.pile("stairs:slab_default_wood 60"));
  // 16 slabs are offered but the pile of 60 has room for 4, so 2 blocks are charged and 6 remain.
  ASSERT_TRUE(ann.client().move_items(slabs, main_slot(20)));
  EXPECT_EQ(ann.slot("main", 20), "stairs:slab_default_wood 64");
  EXPECT_EQ(world.slot(bench, "craft"), "default:wood 6");
}

TEST_F(WorkbenchTest, TurningToAPageKeepsEverythingAndEveryWayOutDropsIt) {
  for (const std::string_view way_out : {"back", "craftguide", "exit"}) {
    SCOPED_TRACE(way_out);
    // Clears what the previous way out dropped, so that each round sees its own items alone.
    for (const ObjectHandle item : world.game().objects.nearby_objects(bench.center(), 2)) item.obj_despawn();
    ann.right_click(bench);
    lay(8, "default:stick 2");
    ann.put("default:wood 8", bench, "craft");
    ann.press("creating");
    EXPECT_THAT(world.meta(bench, node_form), HasSubstr("Workbench: Carving"));
    EXPECT_THAT(world.dropped_items(), IsEmpty());

    ann.press(way_out);
    EXPECT_THAT(world.dropped_items(), ElementsAre("default:stick 2", "default:wood 8"));
    EXPECT_EQ(ann.slot("craft", 8), "");
    EXPECT_EQ(world.slot(bench, "forms"), "");
    // Of the three ways out, back is the one that leaves the crafting page, with its craft_all
    // button, stored in the node.
    EXPECT_EQ(world.meta(bench, node_form).find("craft_all") != std::string::npos, way_out == "back");
    if (way_out == "craftguide") {
      EXPECT_EQ(ann.client().open_form().value().origin, FormOrigin::inventory);
    }
  }
}

TEST_F(WorkbenchTest, DiggingDropsWhatWasLeftInItButNotTheOffer) {
  ann.put("default:wood 8", bench, "craft");
  ann.put("default:pick_steel 1 60000", bench, "tool");
  // The slot takes half of the four sticks, hence the 2 among the drops.
  ann.put("default:stick 4", bench, "split");
  ann.leave();

  TestPlayer& bob = world.join("bob");
  ASSERT_TRUE(bob.dig(bench));
  std::vector<std::string> dropped = world.dropped_items();
  // The dug bench may lie among the drops as well; this test is about its contents.
  std::erase(dropped, "workbench:workbench");
  EXPECT_THAT(dropped, ElementsAre("default:pick_steel 1 60000", "default:stick 2", "default:wood 8"));
}

TEST_F(WorkbenchTest, ProtectionRefusesEverything) {
  ann.put("default:wood 8", bench, "craft");
  const std::string page = world.meta(bench, node_form);
  // Protection starts after the bench is filled, so there is something to lose. Neither a page
  // button nor closing the form may change the stored page or drop the blocks.
  world.game().operations.position_protected = [](NodePos, std::string_view) { return true; };

  EXPECT_FALSE(ann.put("default:wood", bench, "craft"));
  EXPECT_FALSE(ann.take(bench, "forms"));
  ann.press("anvil");
  ann.client().close_form();
  EXPECT_EQ(world.meta(bench, node_form), page);
  EXPECT_EQ(world.slot(bench, "craft"), "default:wood 8");
}

TEST_F(WorkbenchTest, AHammerLastsSixtySixBlows) {
  ann.put("workbench:hammer", bench, "hammer");
  // Two seconds without a tool must not wear the hammer.
  world.run_for(2s);
  ann.put("default:sword_steel 1 65535", bench, "tool");
  world.run_for(32.7s);
  // Blows fall every half second, 65 of them in 32.7 s, and each adds 1000 to the hammer's wear.
  EXPECT_EQ(world.slot(bench, "hammer"), "workbench:hammer 1 65000");

  world.run_for(2s);
  EXPECT_EQ(world.slot(bench, "hammer"), "");
  // The 66th blow takes the hammer past 65535 and breaks it, but still counts for the sword: 66
  // times 500 is 33000 less wear. With the hammer gone, the timer stops.
  EXPECT_EQ(world.slot(bench, "tool"), "default:sword_steel 1 32535");
  EXPECT_FALSE(world.map().node_timer_at(bench).timer_is_armed());
}

TEST_F(WorkbenchTest, CraftAllUsesUpTheSmallestPileAndDropsWhatDoesNotFit) {
  // Dirt fills slots 0 to 34, so slot 35 is the one free place for the result.
  ann.inventory().inv_replace_list("main", std::vector(35, world.pile("default:dirt")));
  // An empty pile from a craft handler leaves the result as it is; the sticks must still come out.
  world.game().handlers.add_craft_handler([](ItemPile&, const CraftEvent&) { return ItemPile(); });
  lay(0, "default:wood 32");
  lay(3, "default:wood 30");
  ann.press("craft_all");

  EXPECT_EQ(ann.slot("craft", 0), "default:wood 2");
  EXPECT_EQ(ann.slot("craft", 3), "");
  EXPECT_EQ(ann.slot("main", 35), "default:stick 64");
  // The smaller pile allows 30 crafts, or 120 sticks: 64 fill the free slot and 56 fall.
  EXPECT_THAT(world.dropped_items(), ElementsAre("default:stick 56"));
  EXPECT_TRUE(world.logged("player ann crafts 30x default:stick 4"));
}

TEST_F(WorkbenchTest, CraftAllWithLeftoversStopsAtItsLimitOrWhenTheResultChanges) {
  Crafts& crafts = world.game().crafts;
  crafts.define_recipe(
      AnyOrderRecipe{"default:clay", {"default:snow", "default:dirt"}, {{"default:snow", "default:paper"}}});
  // Once the snow is used up, the remaining dirt matches this recipe. The run has to stop there
  // and not go on making gravel.
  crafts.define_recipe(AnyOrderRecipe{"default:gravel", {"default:dirt"}});

  lay(0, "default:snow 3");
  lay(1, "default:dirt 5");
  ann.press("craft_all");
  EXPECT_EQ(ann.count("default:clay"), 3);
  EXPECT_EQ(ann.count("default:paper"), 3);
  EXPECT_EQ(ann.slot("craft", 0), "");
  EXPECT_EQ(ann.slot("craft", 1), "default:dirt 2");

  lay(0, "default:snow 300");
  lay(1, "default:dirt 300");
  ann.press("craft_all");
  // With 300 of each, one press ends after 201 crafts although the grid could go on.
  EXPECT_EQ(ann.count("default:clay"), 3 + 201);
}

TEST_F(WorkbenchTest, CraftAllCopiesABookWithItsTextAndKeepsTheOriginal) {
  ItemPile book = world.pile("default:book_written");
  book.metadata().meta_put_text("text", "Dear diary");
  ann.inventory().inv_replace_list("main");
  ann.inventory().inv_set_slot("craft", 0, book);
  lay(1, "default:book 2");
  ann.press("craft_all");

  // Each of the two blank books becomes a copy. Whole piles are compared, so the text has to match
  // too, and the original stays in its cell.
  EXPECT_THAT(ann.inventory().inv_list("main"), Contains(book).Times(2));
  EXPECT_EQ(ann.inventory().inv_slot("craft", 0), book);
  EXPECT_EQ(ann.slot("craft", 1), "");
}

TEST(OldWorkbenchTest, ABenchOfAnOlderLayoutIsSetUpAnew) {
  const auto older_game = [](ModLoader& mods) {
    // The old game registers the same node name without any behaviour, so the stored bench has no
    // inventory until the real mod sets it up.
    mods.load("workbench", [](Game& game) { game.items.define_node("workbench:workbench", {}); });
  };
  const NodePos bench{0, 0, 3};
  TestWorld world({.mods = older_game, .on_disk = true});
  world.put(bench, "workbench:workbench");
  world.map().node_metadata_at(bench).meta_put_text("version", "5");

  world.restart([](WorldOptions& options) { options.mods = load_all_mods; });
  world.join("singleplayer");
  world.step();
  EXPECT_EQ(world.meta(bench, "version"), "6");
  EXPECT_EQ(world.map().node_metadata_at(bench).meta_node_inventory().inv_list_size("forms"), 12);
}

}  // namespace
}  // namespace terravox
