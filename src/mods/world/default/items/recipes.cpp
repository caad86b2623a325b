/*
 * Fills the crafting registry of one game from constant tables of item names. The plain tables
 * hold pairs of what goes in and what comes out, and loops turn each pair into a shaped or
 * smelting recipe; the fuel table pairs an item with its burning time. Recipes that mix
 * ingredients or hand something back are written out in full instead. All of it is reached through
 * the one public function, which keeps no state of its own and only adds to the registry it is
 * given.
 */
#include "mods/world/default/items/recipes.hpp"

#include <fmt/format.h>

#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

// Names on either side are item strings. The result may carry a count after a space, as in
// "default:wood 4", and the source may be a group, as in "group:sand". The storage table is
// stricter: both of its names also serve as ingredients, so neither may have a count.
struct Conversion {
  const char* from;
  const char* to;
};

/// From one item alone in the grid.
constexpr Conversion single_item_recipes[] = {
    {"default:tree", "default:wood 4"},
    {"default:jungletree", "default:junglewood 4"},
    {"default:pine_tree", "default:pine_wood 4"},
    {"default:acacia_tree", "default:acacia_wood 4"},
    {"default:birch_tree", "default:birch_wood 4"},
    {"default:cherry_blossom_tree", "default:cherry_blossom_wood 4"},
    {"default:bush_stem", "default:wood"},
    {"default:acacia_bush_stem", "default:acacia_wood"},
    {"default:pine_bush_stem", "default:pine_wood"},
    {"default:brick", "default:clay_brick 4"},
    {"default:glowstone", "default:glowstone_dust 4"},
    {"default:sugarcane", "default:sugar"},
};

/// From four of an item in a square.
constexpr Conversion square_recipes[] = {
    {"default:sand", "default:sandstone"},           {"default:redsand", "default:redsandstone"},
    {"default:clay_lump", "default:clay"},           {"default:clay_brick", "default:brick"},
    {"default:glowstone_dust", "default:glowstone"}, {"default:quartz_crystal", "default:quartz_block"},
};

/// From nine of an item, and back again.
constexpr Conversion storage_recipes[] = {
    {"default:diamond", "default:diamondblock"},     {"default:coal_lump", "default:coalblock"},
    {"default:copper_ingot", "default:copperblock"}, {"default:tin_ingot", "default:tinblock"},
    {"default:silver_ingot", "default:silverblock"}, {"default:steel_ingot", "default:steelblock"},
    {"default:gold_ingot", "default:goldblock"},     {"default:emerald", "default:emeraldblock"},
    {"default:ruby", "default:rubyblock"},           {"default:snowball", "default:snowblock"},
};

// Each pair gives one finished item for one raw item. Clay shows how the tables interlock: a lump
// smelts to one brick item, while four lumps crafted into a clay block smelt to hardened clay
// instead.
constexpr Conversion smelting_recipes[] = {
    {"default:sandstone", "default:sandstonesmooth"},
    {"default:redsandstone", "default:redsandstonesmooth"},
    {"group:sand", "default:glass"},
    {"default:cobble", "default:stone"},
    {"default:stone_with_iron", "default:steel_ingot"},
    {"default:stone_with_gold", "default:gold_ingot"},
    {"default:stone_with_copper", "default:copper_ingot"},
    {"default:stone_with_tin", "default:tin_ingot"},
    {"default:stone_with_silver", "default:silver_ingot"},
    {"default:clay_lump", "default:clay_brick"},
    {"default:clay", "default:hardened_clay"},
    {"default:fish_raw", "default:fish"},
    {"group:tree", "default:charcoal_lump"},
    {"default:stone_with_coal", "default:coal_lump"},
    {"default:stone_with_diamond", "default:diamond"},
    {"default:stonebrick", "default:stonebrickcracked"},
    {"default:quartz_ore", "default:quartz_crystal"},
};

// The item may be a single name or a group, just as in a recipe.
struct Fuel {
  const char* item;
  double seconds;
};

// Times are for one item. A coal block burns 800 seconds where its nine lumps would give 9 * 80 =
// 720, so packing coal gains a little. A tree burns 15 seconds as it is, but 80 once smelted to
// charcoal.
constexpr Fuel fuels[] = {
    {"bucket:bucket_lava", 1000},
    {"default:coalblock", 800},
    {"default:charcoal_lump", 80},
    {"default:coal_lump", 80},
    {"default:bookshelf", 30},
    {"group:fence_wood", 15},
    {"group:tree", 15},
    {"group:wood", 15},
    {"group:wood_ladder", 8},
    {"default:book", 5},
    {"default:book_written", 5},
    {"default:dry_shrub", 5},
    {"default:junglesapling", 5},
    {"group:leaves", 5},
    {"group:sapling", 5},
    {"default:acacia_bush_sapling", 4},
    {"default:bush_sapling", 3},
    {"default:stick", 3},
    {"default:vine", 3},
    {"default:pine_bush_sapling", 2},
};

// Expands the three crafting tables. In each recipe the result comes first, the reverse of the
// order in a table row.
void define_conversions(Crafts& crafts) {
  for (const auto& [from, to] : single_item_recipes) crafts.define_recipe(ShapedRecipe{to, {{from}}});
  for (const auto& [from, to] : square_recipes) crafts.define_recipe(ShapedRecipe{to, {{from, from}, {from, from}}});
  // One row yields two recipes that undo each other. For diamonds, a full grid of nine makes
  // "default:diamondblock", and that block alone makes "default:diamond 9". The count is appended
  // here, so a count in the table would end up in the name twice.
  for (const auto& [unit, block] : storage_recipes) {
    const RecipeRow row{unit, unit, unit};
    crafts.define_recipe(ShapedRecipe{block, {row, row, row}});
    crafts.define_recipe(ShapedRecipe{fmt::format("{} 9", unit), {{block}}});
  }
}

// Recipes whose cells differ or whose shape fits none of the tables. Each inner list is one row of
// the grid, from the top down, so two sticks' worth of wood must stand in a column while stone for
// bricks lies side by side.
void define_composites(Crafts& crafts) {
  constexpr std::string_view wood = "group:wood";
  constexpr std::string_view stick = "default:stick";
  constexpr std::string_view string = "farming:string";
  constexpr std::string_view book = "default:book";
  constexpr std::string_view steel = "default:steel_ingot";
  constexpr std::string_view gold = "default:gold_ingot";
  // Not const, because the loop below moves the recipes out of it.
  ShapedRecipe recipes[] = {
      {"default:stick 4", {{wood}, {wood}}},
      {"default:mossycobble", {{"default:cobble", "default:vine"}}},
      {"default:stonebrick", {{"default:stone", "default:stone"}}},
      {"default:stonebrickmossy", {{"default:stonebrick", "default:vine"}}},
      {"default:stonebrickcarved", {{"default:stonebrick", "default:stonebrick"}}},
      {"default:quartz_pillar 2", {{"default:quartz_block"}, {"default:quartz_block"}}},
      {"default:paper", {{"default:sugarcane", "default:sugarcane", "default:sugarcane"}}},
      {"default:pole", {{"", "", stick}, {"", stick, string}, {stick, "", string}}},
      {"default:bookshelf", {{wood, wood, wood}, {book, book, book}, {wood, wood, wood}}},
      {"default:grill_bar 4", {{steel, "", steel}, {"", steel, ""}, {steel, "", steel}}},
      {"default:apple_gold", {{gold, gold, gold}, {gold, "default:apple", gold}, {gold, gold, gold}}},
  };
  // Each element is moved from exactly once, and the array is not read again afterwards.
  for (ShapedRecipe& recipe : recipes) crafts.define_recipe(std::move(recipe));
}

// Recipes that use up loose materials. Cement takes four gravel, four sand and one full bucket,
// and gives eight cement, one for each loose block put in.
void define_mixtures(Crafts& crafts) {
  constexpr const char* sand = "default:sand";
  constexpr const char* gravel = "default:gravel";
  // One recipe for each kind of water bucket, since the two are separate items. The leftover pairs
  // the bucket used with the empty one that comes back, so the player loses the water but not the
  // bucket.
  for (const char* bucket : {"bucket:bucket_water", "bucket:bucket_river_water"}) {
    crafts.define_recipe(ShapedRecipe{
        .recipe_output = "default:cement 8",
        .recipe_input = {{gravel, gravel, sand}, {gravel, bucket, sand}, {gravel, sand, sand}},
        .recipe_leftovers = {{bucket, "bucket:bucket_empty"}},
    });
  }
  // Sand and gravel may lie anywhere in the grid, unlike in the shaped recipes.
  crafts.define_recipe(AnyOrderRecipe{"default:gunpowder", {sand, gravel}});
}

}  // namespace

// Adds everything to `game.crafts`. The groups of recipes do not read each other's results, so
// they rest on names alone.
void define_recipes(Game& game) {
  define_conversions(game.crafts);
  define_composites(game.crafts);
  define_mixtures(game.crafts);
  // The table lists source then product, but the recipe wants the product first, hence the swap.
  for (const auto& [from, to] : smelting_recipes) game.crafts.define_recipe(SmeltingRecipe{to, from});
  for (const auto& [item, seconds] : fuels) game.crafts.define_recipe(BurnableRecipe{item, seconds});
}

}  // namespace terravox
