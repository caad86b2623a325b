/*
 * Checks the creative item pages, both as form actions by a player and as bare paging arithmetic.
 * The parameterized tests run once with pages built by the server and once by the client, and
 * drive them by pressing buttons and submitting search text, then look at the buttons shown and at
 * what reached the inventory. One further test covers a world in creative mode, where no privilege
 * is granted by hand, and the last ones call the page state directly.
 */
#include "builtin/game/accounts/accounts.hpp"
#include "mods/player/inventory/creative/creative_state.hpp"
#include "tests/mods/player/inventory/page_test.hpp"

namespace terravox {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class CreativePagesTest : public PageTest {
 protected:
  /// The carved shapes are listed only from two seconds on.
  CreativePagesTest() {
    // The base constructor has already joined Ann and opened the page without the privilege. She
    // therefore leaves and joins again, with main emptied so that later counts start from nothing.
    ann.grant("creative");
    ann.inventory().inv_replace_list("main");
    ann.leave();
    world.run_for(2s);
    join_and_open();
  }
};

TEST_P(CreativePagesTest, ASearchedItemIsTakenPlacedAndDugWithoutCostOrLitter) {
  EXPECT_THAT(labels(), Contains("Search Items"));
  // The search ignores case: "STONE" has to put default:stone first.
  ann.submit({{"Dsearch", "STONE"}});
  EXPECT_EQ(item_buttons().front(), "default:stone");
  ann.press("default:stone");
  ann.client().close_form();

  // Two stones are placed from a pile of one, on top of the ground at x = 1 and x = 2, and the
  // pile is still there afterwards.
  for (int x = 1; x <= 2; ++x) ann.client().right_click(AimTarget::at_node({x, -1, 0}, {x, 0, 0}));
  EXPECT_EQ(ann.wielded(), "default:stone");
  // Two digs leave one cobble: the second finds her already holding one, and the surplus is not
  // thrown on the ground either.
  for (int x = 1; x <= 2; ++x) EXPECT_TRUE(ann.dig({x, 0, 0}));
  EXPECT_EQ(ann.count("default:cobble"), 1);
  EXPECT_THAT(world.dropped_items(), IsEmpty());
}

TEST_P(CreativePagesTest, AnotherTabForgetsTheSearchAndThePage) {
  const std::vector<std::string> unfiltered = item_buttons();
  ann.submit({{"Dsearch", "e"}});
  ann.press("creative_next");
  EXPECT_EQ(ann.form().find_field("Dsearch")->value, "e");

  // Going to another tab and back is what resets both the filter "e" and the page.
  ann.press("build");
  ann.press("default");
  EXPECT_EQ(item_buttons(), unfiltered);
}

TEST_P(CreativePagesTest, ShapesArePagedThroughAndTrashed) {
  ann.press("stairs");
  const std::vector<std::string> first_page = item_buttons();
  ann.press("creative_next");
  // A full page has 45 items. Checking that the first page's first item is absent shows that the
  // page really turned.
  ASSERT_THAT(item_buttons(), AllOf(testing::SizeIs(45), Each(StartsWith("stairs:")), Not(Contains(first_page[0]))));

  ann.press(item_buttons().front());
  // The trash is a detached inventory that accepts the item and is empty right after.
  EXPECT_TRUE(ann.client().move_items({ann.handle().id(), "main", 0}, {std::string("creative_trash"), "main", 0}));
  EXPECT_EQ(ann.slot("main"), "");
  EXPECT_TRUE(InventoryHandle(world.game().platform, "creative_trash").inv_list_is_empty("main"));

  ann.press("inv");
  const auto is_armor = [](const ParsedForm::List& list) { return list.name == "armor"; };
  // The armor slots are four separate lists of one slot each, all named "armor".
  EXPECT_EQ(std::ranges::count_if(ann.form().lists, is_armor), 4);
}

TEST_P(CreativePagesTest, EachTabListsItsOwnKind) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"build", "default:cactus", "default:apple"},        {"mobs", "mobs:shears", "mobs:leather"},
      {"food", "default:apple", "default:book"},           {"tools", "default:axe_gold", "default:stick"},
      {"matr", "default:coal_lump", "default:book"},       {"brew", "pep:regen", "default:glass"},
      {"misc", "default:acacia_sapling", "default:brick"},
  };
  // Only the buttons of the page on show are compared, so a listed example has to be on the first
  // page of its tab.
  for (const auto& [tab, listed, unlisted] : cases) {
    ann.press(tab);
    EXPECT_THAT(item_buttons(), AllOf(Contains(listed), Not(Contains(unlisted)))) << tab;
  }
}

TEST_P(CreativePagesTest, ForgedRequestsGiveNothing) {
  // An active furnace, an unknown name, a name with a count and a bare colon are no items on
  // offer, though each contains the colon of an item button.
  for (const char* field : {"default:furnace_active", "no:such", "default:stone 64", ":"}) ann.press(field);
  // The client's message channel gets the same treatment: a number, a list and a string with a
  // count must all be turned down.
  for (const Value& message : {Value(7), Value::list({"default:stone"}), Value("default:stone 64")}) {
    ann.client().send_server_message("inventory:creative_giveme", message);
  }
  // The privilege goes while the page is still open, so it has to be checked at the press and not
  // just when the page is built.
  world.game().accounts.store_player_privileges("ann", {"interact"});
  ann.press("default:stone");
  EXPECT_TRUE(ann.inventory().inv_list_is_empty("main"));
}

INSTANTIATE_TEST_SUITE_P(, CreativePagesTest, testing::Bool(), page_builder_name);

TEST(CreativeWorldTest, EveryoneHasTheCreativePagesAndNoSplitSlot) {
  for (const std::string bundles : {"false", "true"}) {
    TestWorld world(
        {.mods = load_all_mods, .settings = {{"creative_mode", "true"}, {"enable_client_bundles", bundles}}});
    TestPlayer& ann = world.join("ann");
    world.step(2);
    ann.client().open_inventory();
    EXPECT_EQ(ann.client().open_form()->origin == FormOrigin::local, bundles == "true");
    ann.press("default:apple");
    EXPECT_EQ(ann.count("default:apple"), 1);
    // In creative mode the split slot refuses even a pile that could be halved.
    EXPECT_FALSE(ann.put("default:dirt 4", std::string("ann_split"), "main"));
  }
}

TEST(CreativeStateTest, PagesWrapAtBothEnds) {
  struct Case {
    int size;
    int start;
    const char* button;
    int new_start;
  };
  // With 90 items the pages start at 0 and 45. Next from 45 would reach 90, past the last item, so
  // it wraps to 0, and previous from 0 wraps to 45. With 91 items the last page starts at 90 and
  // holds one item; an empty list stays at 0.
  for (const Case& turn : {Case{90, 45, "creative_next", 0}, Case{90, 0, "creative_prev", 45},
                           Case{91, 0, "creative_prev", 90}, Case{0, 0, "creative_prev", 0}}) {
    CreativeInventoryState state{.list = std::vector<std::string>(turn.size), .start_i = turn.start};
    // The search field is sent along with the page button, and the button must still turn the
    // page.
    state.search_or_turn_page({{{turn.button, ""}, {"Dsearch", "ignored"}}});
    EXPECT_EQ(state.start_i, turn.new_start) << turn.size << " " << turn.button;
  }
}

TEST(CreativeStateTest, ASearchWithoutItsFieldIsForTheEmptyText) {
  CreativeInventoryState state{.filter = "stone"};
  // A missing field must neither fail nor keep the old filter "stone".
  EXPECT_TRUE(state.search_or_turn_page({{{"creative_search", ""}}}));
  EXPECT_EQ(state.filter, "");
}

}  // namespace
}  // namespace terravox
