/*
 * Drives the craft guide through the forms a player sees: searching, clicking items, paging
 * through recipes and closing the page. The fixture opens the guide in its constructor, and the
 * tests read the parsed form after each press. Extra items are defined for recipes and names that
 * are otherwise hard to come by. The tests run once for each value of the suite's bool parameter.
 */
#include "builtin/game/items/item_registry.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "tests/mods/player/inventory/page_test.hpp"

namespace terravox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Like a wall, whose hidden post has the name that the list would give the real item's button.
void load_with_wall(ModLoader& mods) {
  load_all_mods(mods);
  mods.load("walls", [](Game& game) {
    game.items.define_craft_item("walls:post", {});
    game.items.define_craft_item("walls:post_inv", {.item_title = "Post"});
    // The output of two lets a test tell this recipe's picture, "walls:post_inv 2", from that of a
    // single post.
    game.crafts.define_recipe(AnyOrderRecipe{"walls:post_inv 2", {"default:bedrock"}});

    const std::string clay = "default:clay";
    for (const char* name : {"walls:mix", "walls:beam"}) game.items.define_craft_item(name, {.item_title = "Part"});
    // The two recipes for one item differ in their number of ingredients, which shows how a
    // shapeless recipe is laid out: four in rows of two, five in rows of three.
    game.crafts.define_recipe(AnyOrderRecipe{"walls:mix", std::vector(4, clay)});
    game.crafts.define_recipe(AnyOrderRecipe{"walls:mix", std::vector(5, clay)});
    // Four in a row is wider than the three columns of the guide's grid.
    game.crafts.define_recipe(ShapedRecipe{"walls:beam", {{clay, clay, clay, clay}}});
  });
}

class CraftGuideTest : public PageTest {
 protected:
  CraftGuideTest() : PageTest(load_with_wall) { ann.press("craftguide"); }

  int pictures_of(std::string_view item) {
    return static_cast<int>(std::ranges::count(ann.form().item_images, item, &ParsedForm::ItemImage::item));
  }

  /// The recipe on show as three rows, with "#" for an ingredient.
  std::string drawn_grid() {
    std::string grid = ".../.../...";
    for (const auto& [item, place] : ann.form().item_images) {
      // A row takes four characters with its slash, and the cells start at x 1 and y 5.6. A
      // picture at (2, 6.6) gives 1 * 4 + 1 = 5, the middle of the grid. The limits on x and y
      // leave out pictures elsewhere on the form.
      if (place.y > 5 && place.x < 4) grid.at(std::lround(place.y - 5.6) * 4 + std::lround(place.x - 1)) = '#';
    }
    return grid;
  }

  std::string tooltip_of(std::string_view button) {
    const ParsedForm form = ann.form();
    // A form without the button gives an empty text, so a missing button fails the comparison
    // instead of crashing the test.
    return form.find_button(button) ? strip_color_codes(form.find_button(button)->tooltip) : "";
  }
};

TEST_P(CraftGuideTest, FindsTheWorkbenchAndShowsHowToMakeIt) {
  // Search text and click arrive in one submission, and the search has to win: the torch must not
  // be opened.
  ann.submit({{"Dfilter", "Apple Wood Workb"}, {"default:torch_inv", ""}});
  EXPECT_THAT(item_buttons(), ElementsAre("workbench:workbench_inv")) << "a new search swallows the click";

  ann.press("workbench:workbench_inv");
  EXPECT_EQ(pictures_of("default:wood"), 4);
  EXPECT_EQ(drawn_grid(), ".../##./##.");

  ann.press("clear");
  // Going back from the first page wraps round, so page 1 is no longer shown.
  ann.press("prev");
  EXPECT_THAT(labels(), Not(Contains(HasSubstr("Page: 1 of"))));
  ann.press("close");
  EXPECT_NE(ann.form().find_button("btn_api_1"), nullptr);
}

TEST_P(CraftGuideTest, ASecondClickShowsUsagesWithTheItemInPlaceOfItsGroup) {
  // An empty list does not get in the way of the clicks below, which name the item themselves.
  ann.submit({{"Dfilter", "nothing is called this"}});
  EXPECT_THAT(labels(), Contains("No items to show."));
  ann.press("default:pine_wood");
  EXPECT_EQ(pictures_of("default:pine_tree"), 1);

  ann.press("default:pine_wood");
  EXPECT_THAT(labels(), Contains(HasSubstr("Usage: 1 of ")));
  // Steps back from the first usage to the last one. The recipe there is drawn with the pine wood
  // that was clicked, not with default:wood.
  ann.press("recipe_prev");
  EXPECT_THAT(labels(), Not(Contains(HasSubstr("Usage: 1 of "))));
  EXPECT_GT(pictures_of("default:pine_wood"), 0);
  EXPECT_EQ(pictures_of("default:wood"), 0);
}

TEST_P(CraftGuideTest, EachKindOfRecipeIsDrawnInItsOwnWay) {
  ann.press("default:pick_stone");
  EXPECT_EQ(drawn_grid(), "###/.#./.#.");
  EXPECT_EQ(tooltip_of("default:cobble"), "Any item belonging to the groups: stone");

  ann.press("default:glass");
  EXPECT_EQ(drawn_grid(), ".../.#./...");
  EXPECT_THAT(tooltip_of("tooltip_image"), testing::StartsWith("Cooking time: "));

  ann.press("walls:mix");
  const std::string first = drawn_grid();
  ann.press("recipe_next");
  // Either of the two recipes may come first.
  EXPECT_THAT((std::array{first, drawn_grid()}), testing::UnorderedElementsAre(".../##./##.", ".../###/##."));
  EXPECT_EQ(tooltip_of("tooltip_image"), "Shapeless");

  ann.press("walls:beam");
  EXPECT_THAT(labels(), Contains("Recipe is too big to be displayed."));
  ann.press(":unknown");
  // Paging must also do no harm where there is no recipe to move to.
  ann.press("recipe_next");
  EXPECT_THAT(labels(), Contains(HasSubstr("No recipes.")));
}

TEST_P(CraftGuideTest, ABenchShowsItAsAFormOfItsOwnThatLeadsBackToTheInventory) {
  ann.press("close");
  ann.client().close_form();
  ann.right_click(ann.place("workbench:workbench", {0, 0, 2}));
  ann.press("craftguide");
  ann.submit({{"Dfilter", "hammer"}});
  EXPECT_THAT(item_buttons(), ElementsAre("workbench:hammer_inv"));

  // After a visit through the bench, the inventory must open with its own pages again and not with
  // the guide.
  ann.client().close_form();
  ann.client().open_inventory();
  ann.press("btn_api_1");
  EXPECT_NE(ann.form().find_button("female"), nullptr);
}

TEST_P(CraftGuideTest, AnItemWhoseNameEndsLikeAListButtonIsStillFound) {
  ann.press("walls:post_inv");
  // The pressed name could also mean the list button of "walls:post". The picture of two posts
  // shows that it was taken as the item with that full name.
  EXPECT_EQ(pictures_of("walls:post_inv 2"), 1);
}

INSTANTIATE_TEST_SUITE_P(, CraftGuideTest, testing::Bool(), page_builder_name);

}  // namespace
}  // namespace terravox
