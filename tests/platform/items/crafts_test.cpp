/*
 * Checks how recipes are matched against a crafting grid, which one wins when several fit, and
 * what is left in the grid afterwards. The fixture defines two woods that differ only in the dark
 * group, and evaluates grids that are three cells wide. Several tests craft before an item or
 * alias is registered and again after it, because the recipes have to follow such changes.
 */
#include "platform/items/crafting/crafts.hpp"

#include <gtest/gtest.h>

#include "platform/items/crafting/recipe_marks.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/items/item_table.hpp"
#include "support/errors.hpp"

namespace terravox {
namespace {

class CraftsTest : public testing::Test {
 protected:
  CraftsTest() {
    define("oak", {{"wood", 1}, {"dark", 1}});
    // A rating of 0 counts as not being in the group, so birch is wood but not dark.
    define("birch", {{"wood", 1}, {"dark", 0}});
  }

  void define(std::string name, GroupRatings groups) {
    items.base_define_item(ItemTypeDef{.group_ratings = std::move(groups), .registered_name = std::move(name)});
  }

  std::vector<ItemPile> piles(const std::vector<std::string_view>& texts) {
    std::vector<ItemPile> made;
    for (const std::string_view text : texts) made.push_back(items.make_item_pile(text));
    return made;
  }

  std::string craft(const std::vector<std::string_view>& grid) {
    return crafts.evaluate_recipe(CraftMethod::normal, 3, piles(grid)).item.pile_to_text();
  }

  // Must stay declared before the crafts, which are constructed from it.
  ItemTable items;
  Crafts crafts{items};
};

TEST_F(CraftsTest, AShapeMatchesAnywhereButNotMirroredOrWithMore) {
  // The free top row and left column are not part of the shape, so it shrinks to two by two and
  // fits anywhere in the grid.
  crafts.define_recipe(ShapedRecipe{"hoe 2", {{"", "", ""}, {"", "", "group:wood"}, {"", "stick", "stick"}}});

  EXPECT_EQ(craft({"", "oak", "", "stick", "stick"}), "hoe 2");
  EXPECT_EQ(craft({"", "", "", "", "", "birch", "", "stick", "stick"}), "hoe 2");
  EXPECT_EQ(craft({"oak", "", "", "stick", "stick"}), "");
  // Cells 0, 2 and 3 lie as far apart as the matching cells 1, 3 and 4, so comparing flat indices
  // without regard to rows would wrongly accept this.
  EXPECT_EQ(craft({"oak", "", "stick", "stick"}), "") << "a shape does not wrap around the grid's edge";
  EXPECT_EQ(craft({"", "oak", "", "stick", "stick", "stick"}), "");
  EXPECT_EQ(craft({}), "");
}

TEST_F(CraftsTest, AnyOrderGivesEachIngredientACellOfItsOwn) {
  crafts.define_recipe(AnyOrderRecipe{"inlay", {"group:wood", "group:wood,dark"}});

  // Oak fits both ingredients and birch only the first. Giving oak to the first would leave
  // nothing for the second, so the match has to try the other assignment.
  EXPECT_EQ(craft({"oak", "", "birch"}), "inlay");
  EXPECT_EQ(craft({"birch", "oak"}), "inlay");
  EXPECT_EQ(craft({"birch", "birch"}), "");
  // Two oaks in one cell still fill only one ingredient.
  EXPECT_EQ(craft({"oak 2", "stick"}), "");
}

TEST_F(CraftsTest, FewerGroupCellsWinAndThenTheLaterRecipe) {
  crafts.define_recipe(ShapedRecipe{"earlier", {{"oak", "group:wood"}}});
  crafts.define_recipe(AnyOrderRecipe{"later", {"group:wood", "oak"}});
  crafts.define_recipe(ShapedRecipe{"plain", {{"group:wood", "group:wood"}}});
  // All three recipes fit. The plain one is the newest but has two group cells, the others one
  // each, and of those the later wins.
  EXPECT_EQ(craft({"oak", "birch"}), "later");
  EXPECT_EQ(craft({"birch", "birch"}), "plain");

  crafts.define_recipe(BurnableRecipe{"oak", 20});
  crafts.define_recipe(BurnableRecipe{"oak", 30});
  crafts.define_recipe(BurnableRecipe{"group:wood", 7});
  // Both recipes that name oak beat the group one, and the newer of them gives 30.
  EXPECT_EQ(crafts.evaluate_recipe(CraftMethod::burnable, items.make_item_pile("oak")).seconds, 30);
  EXPECT_EQ(crafts.evaluate_recipe(CraftMethod::burnable, items.make_item_pile("birch")).seconds, 7);
  EXPECT_EQ(crafts.evaluate_recipe(CraftMethod::smelting, items.make_item_pile("oak")).seconds, 0);
}

TEST_F(CraftsTest, NamesAndGroupsResolveWhenTheRecipeIsUsed) {
  crafts.define_recipe(ShapedRecipe{"old_torch 4", {{"old_coal"}, {"group:stick"}}});
  // This first use happens before the aliases and the rod exist, so nothing resolved here may be
  // kept for good.
  EXPECT_EQ(craft({"coal", "", "", "rod"}), "");

  items.base_define_alias("old_coal", "coal");
  items.base_define_alias("old_torch", "torch");
  EXPECT_EQ(crafts.recipes_producing("torch").size(), 1U);
  define("rod", {{"stick", 1}});
  EXPECT_EQ(craft({"coal", "", "", "rod"}), "torch 4");
}

TEST_F(CraftsTest, ItemsRegisteredAfterTheFirstUseJoinTheirRecipes) {
  crafts.define_recipe(ShapedRecipe{"bottle 3", {{"sand", "sand"}}});
  crafts.define_recipe(AnyOrderRecipe{"lamp", {"bottle", "group:bug"}});
  // Crafting once, with none of the recipes' items defined, makes the definitions that follow
  // arrive after the first use.
  EXPECT_EQ(craft({"oak"}), "");

  define("sand", {});
  define("bottle", {});
  define("lamp", {});
  define("firefly", {{"bug", 1}});
  EXPECT_EQ(craft({"sand", "sand"}), "bottle 3");
  EXPECT_EQ(craft({"firefly", "bottle"}), "lamp");
  EXPECT_EQ(crafts.recipes_producing("lamp").size(), 1U);
}

TEST_F(CraftsTest, LeftoversComeApartFromTheDecrementedInput) {
  crafts.define_recipe(AnyOrderRecipe{"cake", {"milk", "milk", "milk"}, {{"milk", "pail"}, {"milk", "jug"}}});
  const CraftResult cake = crafts.evaluate_recipe(CraftMethod::normal, 3, piles({"", "milk 3", "milk", "milk"}));
  // Each cell loses one milk. The two replacements go to the first two milk cells, 1 and 2, and
  // the third milk leaves nothing behind.
  EXPECT_EQ(cake.decremented_input, piles({"", "milk 2", "", ""}));
  EXPECT_EQ(cake.leftovers, piles({"pail", "jug"}));
  EXPECT_EQ(cake.leftover_cells, (std::vector{1, 2}));

  // Three milk in one cell are one ingredient, so nothing matches and the input comes back whole.
  EXPECT_EQ(crafts.evaluate_recipe(CraftMethod::normal, 3, piles({"milk 3"})).decremented_input, piles({"milk 3"}));
}

TEST_F(CraftsTest, RefusesARecipeWithoutInputOrOutput) {
  EXPECT_THROW(crafts.define_recipe(ShapedRecipe{"oak", {{"", ""}}}), ModError);
  EXPECT_THROW(crafts.define_recipe(SmeltingRecipe{"", "oak"}), ModError);
}

TEST(RecipeMarksTest, MarksOfTheKeyBecomeTheirItemsAndAnyOtherAFreeCell) {
  // Neither the dash nor the space is in the key, so the last text starts with two free cells.
  constexpr std::string_view pattern[] = {"#|", "", "- #"};
  const RecipeMark key[] = {{'#', "oak"}, {'|', "stick"}};
  const std::vector<RecipeRow> rows = rows_from_marks(pattern, key);
  ASSERT_EQ(rows.size(), 2U) << "an empty text adds no row";
  EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"oak", "stick"}));
  EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"", "", "oak"}));
}

}  // namespace
}  // namespace terravox
