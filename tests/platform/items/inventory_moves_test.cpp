/*
 * Drags piles between a player, a chest and a detached inventory, and crafts from the player's
 * grid, checking that no item is made or lost on the way. The fixture gives the chest handlers
 * that write each call into a list and answer with limits a test can set. Before answering, the
 * permit handlers also run a test's own function, which can alter the slots between the question
 * and the move. Each drag clears the list first, so it shows the calls of that drag alone.
 */
#include "platform/items/inventories/inventory_moves.hpp"

#include <gmock/gmock.h>

#include "builtin/game/handlers.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/items/inventories/detached_inventories.hpp"
#include "tests/support/fixture_mod.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Ann and a chest that allows `put_limit` and `take_limit` items, and notes every call of its handlers.
class InventoryMovesTest : public testing::Test {
 protected:
  InventoryMovesTest() {
    world.game().items.amend_node("fixture:chest", [this](NodeTypeDef& node) {
      node.permit_inventory_put = [this](Game&, NodePos, const auto& put) { return permit("put?", put, put_limit); };
      node.permit_inventory_take = [this](Game&, NodePos, const auto& take) {
        return permit("take?", take, take_limit);
      };
      // A move inside the chest shares the limit for putting, and only its count is noted.
      node.permit_inventory_move = [this](Game&, NodePos, const InventoryMove& move) {
        calls.push_back(fmt::format("move? {}", move.count));
        meddle();
        return put_limit;
      };
      node.handle_inventory_put = [this](Game&, NodePos, const auto& put) { note("put", put); };
      node.handle_inventory_take = [this](Game&, NodePos, const auto& take) { note("take", take); };
      node.handle_inventory_move = [this](Game&, NodePos, const InventoryMove& move) {
        calls.push_back(fmt::format("move {}", move.count));
      };
    });
    world.put(chest_pos, "fixture:chest");
  }

  void note(std::string_view call, const InventoryTransfer& transfer) {
    calls.push_back(fmt::format("{} {}", call, transfer.pile.pile_to_text()));
  }

  int permit(std::string_view call, const InventoryTransfer& transfer, int limit) {
    note(call, transfer);
    // Runs after the call is noted and before the answer is given, so the mover has to cope with
    // slots that no longer hold what it asked about.
    meddle();
    return limit;
  }

  SlotAddress own(int index, std::string list = "main") { return {ann.handle().id(), std::move(list), index}; }
  SlotAddress chest(int index) const { return {chest_pos, "main", index}; }
  InventoryHandle inventory_of(const SlotAddress& slot) { return {world.game().platform, slot.inventory}; }
  void set(const SlotAddress& slot, std::string_view item) {
    inventory_of(slot).inv_set_slot(slot.list, slot.index, world.pile(item));
  }
  std::string at(const SlotAddress& slot) { return inventory_of(slot).inv_slot(slot.list, slot.index).pile_to_text(); }
  // Without a count the whole pile is asked for.
  bool drag(const SlotAddress& from, const SlotAddress& to, std::optional<int> count = {}) {
    calls.clear();
    return static_cast<bool>(ann.client().move_items(from, to, count));
  }

  TestWorld world{{.mods = load_fixture_mod}};
  TestPlayer& ann = world.join("ann");
  NodePos chest_pos{1, 0, 0};
  int put_limit = 1000;
  int take_limit = 1000;
  // Does nothing unless a test replaces it.
  std::function<void()> meddle = [] {};
  std::vector<std::string> calls;
};

TEST_F(InventoryMovesTest, MovesTheLeastOfWhatIsAskedAllowedAndFits) {
  set(own(0), "coal 200");
  EXPECT_TRUE(drag(own(0), chest(0), 5));
  EXPECT_THAT(calls, ElementsAre("put? coal 5", "put coal 5"));

  put_limit = 2;
  EXPECT_TRUE(drag(own(0), chest(0)));
  // The question names all 195 that are left, but the handler afterwards is told only of the 2
  // that moved.
  EXPECT_THAT(calls, ElementsAre("put? coal 195", "put coal 2"));

  put_limit = 1000;
  // The chest slot holds 7 and takes 57 more to reach a full 64, which leaves 193 - 57 = 136
  // behind. The next drag finds no room and fails.
  EXPECT_TRUE(drag(own(0), chest(0)));
  EXPECT_FALSE(drag(own(0), chest(0)));
  // A negative limit refuses the take just as 0 would.
  take_limit = -1;
  EXPECT_FALSE(drag(chest(0), own(1)));
  EXPECT_EQ(at(own(0)), "coal 136");
  EXPECT_EQ(at(chest(0)), "coal 64");
}

TEST_F(InventoryMovesTest, ASwapBetweenInventoriesNeedsAllOfBothPilesAllowed) {
  set(own(0), "coal 5");
  set(chest(0), "iron 3");
  // Four of five coal cannot be swapped, since the one left behind would need the slot the iron is
  // to go to.
  EXPECT_FALSE(drag(own(0), chest(0), 4));
  // The chest would have to give up 3 iron, so a limit of 2 stops the swap from either side.
  take_limit = 2;
  EXPECT_FALSE(drag(own(0), chest(0)));
  EXPECT_FALSE(drag(chest(0), own(0)));

  take_limit = 3;
  EXPECT_TRUE(drag(own(0), chest(0)));
  // Both questions come before either notice, so a refusal of the second leaves nothing half done.
  EXPECT_THAT(calls, ElementsAre("put? coal 5", "take? iron 3", "take iron 3", "put coal 5"));
  EXPECT_EQ(at(own(0)), "iron 3");
  EXPECT_EQ(at(chest(0)), "coal 5");
}

TEST_F(InventoryMovesTest, AMoveWithinAsksOnceAndMovesWhatThePermitLeft) {
  set(chest(0), "pawn");
  set(chest(1), "rook");
  // The piece is exchanged while the permit is asked, and the queen found there afterwards is what
  // moves.
  meddle = [&] { set(chest(0), "queen"); };

  EXPECT_TRUE(drag(chest(0), chest(1)));
  EXPECT_THAT(calls, ElementsAre("move? 1", "move 1"));
  EXPECT_EQ(at(chest(0)), "rook");
  EXPECT_EQ(at(chest(1)), "queen");
}

TEST_F(InventoryMovesTest, APermitThatChangesTheSlotsMakesAndLosesNothing) {
  // The source starts with 5 coal. If less coal is left, that much moves. If the source holds
  // something else, the target has been filled or changed, or the chest is gone, then nothing
  // moves.
  const struct {
    std::string_view target_before;
    std::function<void()> meddling;
    std::string_view source_after;
    std::string_view target_after;
  } cases[] = {
      {"", [&] { set(own(0), "coal 2"); }, "", "coal 2"},
      {"", [&] { set(own(0), ""); }, "", ""},
      {"", [&] { set(own(0), "gold 5"); }, "gold 5", ""},
      {"", [&] { set(chest(0), "gold"); }, "coal 5", "gold"},
      {"iron", [&] { set(chest(0), "iron 2"); }, "coal 5", "iron 2"},
      {"", [&] { world.put(chest_pos, "air"); }, "coal 5", ""},
      {"iron", [&] { world.put(chest_pos, "air"); }, "coal 5", ""},
  };
  for (const auto& scene : cases) {
    SCOPED_TRACE(&scene - cases);
    // Some cases remove the chest, so it is put back before the slots are filled again.
    world.put(chest_pos, "fixture:chest");
    set(own(0), "coal 5");
    set(chest(0), scene.target_before);
    meddle = scene.meddling;
    drag(own(0), chest(0));
    EXPECT_EQ(at(own(0)), scene.source_after);
    EXPECT_EQ(at(chest(0)), scene.target_after);
  }
}

TEST_F(InventoryMovesTest, RefusesClosedListsMissingSlotsAndEmptyMoves) {
  set(own(0), "coal 5");
  set(own(0, "craftpreview"), "gold");
  EXPECT_FALSE(drag(own(0, "hand"), own(1)));
  EXPECT_FALSE(drag(own(0, "craftpreview"), own(1)));
  EXPECT_FALSE(drag(own(0), own(0)));
  EXPECT_FALSE(drag(own(0), chest(8)));
  EXPECT_FALSE(drag(own(0), chest(-1)));
  EXPECT_FALSE(drag(own(0), chest(0), -3));
  EXPECT_EQ(at(own(0)), "coal 5");
}

TEST_F(InventoryMovesTest, ADetachedInventoryMayRemakeItselfFromItsOwnHandler) {
  DetachedInventories& detached = world.game().detached_inventories;
  // Remaking the bin replaces the handler that is still running. It then reads its own captured
  // list name, so the callback has to be kept alive until it returns.
  const auto empty_the_bin = [&, list = std::string("trash")](InventoryHandle, const InventoryTransfer&) {
    detached.make_detached_inventory("bin").inv_set_list_size(list, 2);
  };
  const InventoryHandle bin = detached.make_detached_inventory(
      "bin", {.permit_detached_put = [](auto&&...) { return 2; }, .handle_detached_put = empty_the_bin}, "ann");
  bin.inv_set_list_size("trash", 1);
  EXPECT_FALSE(detached.is_open_to("bin", "bob"));
  set(own(0), "coal 5");

  EXPECT_TRUE(drag(own(0), {"bin", "trash", 0}));
  EXPECT_EQ(at(own(0)), "coal 3");
  // The two coal accepted went into the old list, and the remade one has two empty slots. The
  // handle made earlier now reads the new inventory.
  EXPECT_THAT(bin.inv_list("trash"), ElementsAre(ItemPile{}, ItemPile{}));

  detached.drop_detached_inventory("bin");
  EXPECT_FALSE(bin);
  // With the inventory gone, an insert hands the whole pile back instead of losing it.
  EXPECT_EQ(bin.inv_insert("trash", world.pile("coal")), world.pile("coal"));
}

TEST_F(InventoryMovesTest, CraftingUsesTheGridKeepsLeftoversAndShowsAPreview) {
  world.game().crafts.define_recipe(AnyOrderRecipe{"cheese 3", {"milk"}, {{"milk", "pail"}}});
  world.game().handlers.add_craft_handler([](ItemPile& result, const CraftEvent& craft) -> PileResult {
    // Depends on the grid as it was before each craft, so a stale or already reduced grid would
    // change the count.
    return result.with_count(craft.old_grid[4].pile_count() * 10);
  });
  set(own(0), "milk 2");
  drag(own(0), own(4, "craft"));
  // The preview shows the recipe's own 3, without the handler's change.
  EXPECT_EQ(ann.slot("craftpreview"), "cheese 3");

  EXPECT_TRUE(ann.client().craft(5));
  // Five are asked for but the milk lasts for two: 2 * 10 and then 1 * 10 give 30.
  EXPECT_EQ(ann.count("cheese"), 30);
  EXPECT_EQ(ann.count("pail"), 1);
  // After the first craft the cell still holds milk, so that pail goes to the main list. The
  // second finds the cell empty and stays in it.
  EXPECT_EQ(ann.slot("craft", 4), "pail");
  EXPECT_EQ(ann.slot("craftpreview"), "");
}

TEST_F(InventoryMovesTest, CraftingStopsAtAFullInventoryAndDropsALeftoverThatHasNoPlace) {
  world.game().crafts.define_recipe(AnyOrderRecipe{"cheese 40", {"milk"}, {{"milk", "pail"}}});
  // These are 35 full stacks of 64, which leave room for one batch of cheese and nothing else.
  ann.give("coal 2240");
  set(own(0, "craft"), "milk 3");
  EXPECT_THAT(world.dropped_items(), IsEmpty());

  EXPECT_TRUE(ann.client().craft(3));
  // A second 40 does not fit on the first, so crafting stops with 2 milk unspent. The pail finds
  // neither a free slot nor an empty grid cell and is dropped.
  EXPECT_FALSE(ann.client().craft());
  EXPECT_EQ(ann.count("cheese"), 40);
  EXPECT_EQ(ann.slot("craft"), "milk 2");
  EXPECT_THAT(world.dropped_items(), ElementsAre("pail"));
}

}  // namespace
}  // namespace terravox
