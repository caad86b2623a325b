/*
 * Checks the crafting recipes against the item registry and by trying them out. One test gathers
 * the names used by recipes, drops, liquids and aliases and compares those that nothing answers to
 * with a fixed list. The others lay items in the crafting grid or ask for burning times. The dyes
 * are loaded as well, since several recipes produce or use them.
 */
#include "platform/items/crafting/crafts.hpp"
#include "support/text/text.hpp"
#include "tests/mods/world/default/content_test.hpp"

namespace terravox {
namespace {

using RecipeTest = ContentTest;

/// Collects the item strings and "group:" terms that no registered item answers to.
class UnknownNames {
 public:
  // Keeps a reference only, so the registry must outlive this object.
  explicit UnknownNames(const ItemRegistry& items) : items_(items) {}

  void check(std::string_view term) {
    // Cuts off the count, so "dye:white 3" is looked up as "dye:white". A term without a space is
    // kept whole, and empty terms, such as free grid cells, are skipped.
    const std::string_view name = term.substr(0, term.find(' '));
    if (!name.empty() && !is_known(name)) names.emplace(name);
  }

  void check(const std::vector<std::string>& terms) {
    for (const std::string& term : terms) check(term);
  }

  void check(const std::vector<RecipeRow>& rows) {
    for (const RecipeRow& row : rows) check(row.cells);
  }

  void check_recipe(const Recipe& any_recipe) {
    // One generic lambda serves every kind of recipe. The input may be a single term, a list or
    // rows, and the overloads of check sort that out. Kinds without an output, such as fuels, skip
    // that step at compile time.
    const auto check_parts = [this](const auto& recipe) {
      check(recipe.recipe_input);
      if constexpr (requires { recipe.recipe_output; }) check(recipe.recipe_output);
      for (const Leftover& leftover : recipe.recipe_leftovers) check(leftover.left);
    };
    std::visit(check_parts, any_recipe);
  }

  // A yield that is neither a single item nor a table names nothing and is passed over.
  void check_drops(const DigYield& yield) {
    if (const auto* item = std::get_if<std::string>(&yield)) check(*item);
    if (const auto* table = std::get_if<YieldTable>(&yield)) {
      for (const YieldChoice& choice : table->yield_choices) check(choice.yield_items);
    }
  }

  NameSet names;

 private:
  bool is_known(std::string_view name) const {
    constexpr std::string_view group_prefix = "group:";
    if (!name.starts_with(group_prefix)) return items_.find_item(name) != nullptr;

    const auto groups = split_text(name.substr(group_prefix.size()), ',');
    // One item must have all the listed groups. For "group:flower,color_blue" a blue item and a
    // separate flower are not enough, which is why the test over groups sits inside the one over
    // items.
    return std::ranges::any_of(items_.item_registry(), [&](const ItemTypeDef* item) {
      return std::ranges::all_of(groups, [&](std::string_view group) { return item->group_ratings.has(group); });
    });
  }

  const ItemRegistry& items_;
};

TEST_F(RecipeTest, EveryNameIsRegisteredOrComesWithALaterMod) {
  UnknownNames unknown(game.items);
  for (const Recipe* recipe : game.crafts.all_recipes()) unknown.check_recipe(*recipe);
  for (const NodeTypeDef* node : game.items.node_registry()) {
    unknown.check_drops(node->dig_yield);
    // Nodes that are not liquids leave these two empty, and check ignores empty terms.
    unknown.check(node->liquid_source_form);
    unknown.check(node->liquid_flowing_form);
  }
  for (const auto& [alias, target] : game.items.alias_registry()) unknown.check(target);

  // The comparison is exact in both directions: a misspelt name adds an entry, and a name that
  // becomes registered here has to be taken off the list.
  const NameSet from_later_mods{
      "bucket:bucket_empty",
      "bucket:bucket_lava",
      "bucket:bucket_river_water",
      "bucket:bucket_water",
      "default:pole",
      "farming:string",
      "group:flower,color_blue",
      "group:flower,color_orange",
      "group:flower,color_red",
      "group:flower,color_violet",
      "group:flower,color_white",
      "group:flower,color_yellow",
      "stairs:stair_default_cobble",
      "stairs:stair_default_sandstone",
      "voltics:wire_00000000_off",
  };
  EXPECT_EQ(unknown.names, from_later_mods);
}

TEST_F(RecipeTest, ShapesGiveTheirItems) {
  const auto* const wood = "default:junglewood";
  const auto* const stick = "default:stick";
  const auto* const ruby = "default:ruby";
  const auto* const sand = "default:sand";
  // Grids are read row by row, three cells to a row, and cells left out at the end are empty, so a
  // single item at index 4 lies in the middle. Cobble before vine gives mossy cobble while the
  // reverse gives nothing, because that recipe has a shape; gravel and sand work even apart. The
  // sword accepts two different woods, but the fence and ladder made of jungle wood get their own
  // kind.
  const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
      {{"", "", "", "", "default:pine_bush_stem"}, "default:pine_wood"},
      {{"default:cobble", "default:vine"}, "default:mossycobble"},
      {{"default:vine", "default:cobble"}, ""},
      {{sand, sand, "", sand, sand}, "default:sandstone"},
      {{"default:gravel", "", "", "", "", sand}, "default:gunpowder"},
      {std::vector<std::string_view>(9, ruby), "default:rubyblock"},
      {{"default:rubyblock"}, "default:ruby 9"},
      {{ruby, ruby, "", ruby, stick, "", "", stick}, "default:axe_ruby"},
      {{ruby, "", "", stick, "", "", stick}, "default:shovel_ruby"},
      {{wood, "", "", "default:wood", "", "", stick}, "default:sword_wood"},
      {{wood, stick, wood, wood, stick, wood}, "default:fence_jungle_wood 4"},
      {{wood, "", wood, wood, wood, wood, wood, "", wood}, "default:ladder_jungle_wood 2"},
      {{"default:charcoal_lump", "", "", stick}, "default:torch 4"},
      {{"default:bone"}, "dye:white 3"},
      {{"default:coal_lump"}, "dye:black 4"},
      {{"dye:black", "", "", "", "dye:white"}, "dye:grey 2"},
      {std::vector<std::string_view>(9, "dye:blue"), "default:lapisblock"},
  };
  for (const auto& [grid, result] : cases) EXPECT_EQ(ann.craft(grid), result);
}

TEST_F(RecipeTest, CementLeavesTheBucket) {
  // No bucket mod is loaded, so both items are defined here: the full one to lay in the grid and
  // the empty one for the recipe to leave behind.
  game.items.define_craft_item(":bucket:bucket_river_water", {});
  game.items.define_craft_item(":bucket:bucket_empty", {});
  const auto* const sand = "default:sand";
  const auto* const gravel = "default:gravel";

  EXPECT_EQ(ann.craft({gravel, gravel, sand, gravel, "bucket:bucket_river_water", sand, gravel, sand, sand}),
            "default:cement 8");
  // Slots count from 0, so 4 is the middle cell where the full bucket lay.
  EXPECT_EQ(ann.slot("craft", 4), "bucket:bucket_empty");
}

TEST_F(RecipeTest, AFuelsOwnEntryBeatsItsGroups) {
  // Zero seconds means that the item does not burn.
  const auto seconds = [&](std::string_view item) {
    return game.crafts.evaluate_recipe(CraftMethod::burnable, world.pile(item)).seconds;
  };
  // The bush sapling's 2 seconds against the pine sapling's 5 show a fuel entry of its own winning
  // over a shared one.
  EXPECT_EQ(seconds("default:pine_bush_sapling"), 2);
  EXPECT_EQ(seconds("default:pine_sapling"), 5);
  EXPECT_EQ(seconds("default:shovel_wood"), 4);
  EXPECT_EQ(seconds("default:shovel_stone"), 0);
  EXPECT_EQ(seconds("default:fence_ice"), 0);
}

}  // namespace
}  // namespace terravox
