/*
 * Checks the recipes, cooking, fuel and old item names that come with the basic materials, by
 * using them in a small world. A fresh world with one joined player is built for each test.
 * Crafting tests lay items in that player's grid, compare the result as item text with its count,
 * and then look at what stays in the slots. Cooking and fuel are asked of the recipe table
 * directly, with no furnace involved.
 */
#include "mods/building/basic_materials/basic_materials.hpp"

#include <gmock/gmock.h>

#include "builtin/game/items/item_registry.hpp"
#include "mods/nature/bucket/bucket.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "tests/support/test_world.hpp"

namespace terravox {
namespace {

void load_materials(ModLoader& mods) {
  mods.load<DefaultMod>("default");
  mods.load<Bucket>("bucket");
  mods.load("basic_materials", define_basic_materials);
}

// Members are initialised before the constructor's body runs, so the mods are loaded and the
// player has joined by the time the wire is defined.
class BasicMaterialsTest : public testing::Test {
 protected:
  BasicMaterialsTest() {
    // The bare wire belongs to the circuit, which is not loaded here.
    game.items.define_craft_item(":voltics:wire_00000000_off", {});
  }

  // Must stay the first member: the two references below are taken from it, and members are
  // initialised in the order of declaration.
  TestWorld world{{.mods = load_materials}};
  Game& game = world.game();
  TestPlayer& ann = world.join("ann");
};

constexpr char steel[] = "default:steel_ingot";
constexpr char copper[] = "default:copper_ingot";
constexpr char silver[] = "default:silver_ingot";
constexpr char brass[] = "basic_materials:brass_ingot";
constexpr char spool[] = "basic_materials:empty_spool";
constexpr char plastic[] = "basic_materials:plastic_sheet";
// Written without the leading colon used at its definition, which is not part of the item's name.
constexpr char wire[] = "voltics:wire_00000000_off";

TEST_F(BasicMaterialsTest, GridsGiveTheirMaterials) {
  const auto* const sand = "default:sand";
  const auto* const silicon = "basic_materials:silicon";
  const auto* const links = "basic_materials:chainlink_steel";
  const auto* const leaves = "default:leaves";
  // Grids list slots row by row, three to a row, and may leave off empty slots at the end. Steel
  // in slots 1 and 3 rises to the right and gives strips; in slots 0 and 4 it falls to the right
  // and gives nothing. Brass comes out the same from a full row as from slots 1, 3 and 7, so its
  // layout does not matter.
  const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
      {{sand, sand, "", sand, steel}, "basic_materials:silicon 4"},
      {{"", "", "", "", silicon, silicon, "", silicon, copper}, "basic_materials:ic 4"},
      {{copper, silver, copper}, "basic_materials:brass_ingot 3"},
      {{"", silver, "", copper, "", "", "", copper}, "basic_materials:brass_ingot 3"},
      {std::vector<std::string_view>(9, brass), "basic_materials:brass_block"},
      {{"", "", "", "basic_materials:brass_block"}, "basic_materials:brass_ingot 9"},
      {{"", steel, "", steel}, "basic_materials:steel_strip 12"},
      {{steel, "", "", "", steel}, ""},
      {{"", "", steel, "", steel, "", steel}, "basic_materials:steel_bar 6"},
      {{"basic_materials:steel_bar", "", "", steel, "", "", steel}, "basic_materials:padlock 2"},
      {{links, "", "", links, "", "", links}, "basic_materials:chain_steel 2"},
      {{"", steel, "", steel, links, steel, "", steel}, "basic_materials:gear_steel 6"},
      {{spool, "default:gold_ingot", spool}, "basic_materials:gold_wire 2"},
      {{plastic, plastic, plastic, "", plastic, "", plastic, plastic, plastic}, "basic_materials:empty_spool 3"},
      {{copper, wire, copper}, "basic_materials:heating_element 2"},
      {{leaves, leaves, leaves, leaves, leaves, leaves}, "basic_materials:oil_extract 2"},
      {{leaves, leaves, leaves, leaves, leaves}, ""},
  };
  for (const auto& [grid, result] : cases) EXPECT_EQ(ann.craft(grid), result);
}

TEST_F(BasicMaterialsTest, AMotorGivesItsSpoolsBack) {
  const auto* const copper_wire = "basic_materials:copper_wire";
  EXPECT_EQ(ann.craft({wire, copper_wire, plastic, copper, steel, steel, wire, copper_wire, plastic}),
            "basic_materials:motor 2");
  // Slots 1 and 7 held the copper wire, and each keeps an empty spool; the bare wire in slot 0 is
  // used up.
  EXPECT_EQ(ann.slot("craft", 1), spool);
  EXPECT_EQ(ann.slot("craft", 7), spool);
  EXPECT_EQ(ann.slot("craft", 0), "");
}

TEST_F(BasicMaterialsTest, ConcreteTakesEitherWaterAndLeavesTheBucket) {
  const auto* const sand = "default:sand";
  const auto* const cement = "default:cement";
  const auto* const gravel = "default:gravel";
  const auto* const bar = "basic_materials:steel_bar";
  for (const std::string_view water : {"bucket:bucket_water", "bucket:bucket_river_water"}) {
    SCOPED_TRACE(water);
    EXPECT_EQ(ann.craft({sand, cement, gravel, bar, water, bar, gravel, cement, sand}),
              "basic_materials:concrete_block 6");
    // Slot 4, the middle of the grid, is where the water bucket lay.
    EXPECT_EQ(ann.slot("craft", 4), empty_bucket);
  }
  EXPECT_EQ(ann.craft({"default:clay_lump", "bucket:bucket_water", gravel}), "basic_materials:terracotta_base 8");
  EXPECT_EQ(ann.slot("craft", 1), empty_bucket);
}

TEST_F(BasicMaterialsTest, LeafOilCooksToPlasticAndBurns) {
  const auto cook = [&](std::string_view item) {
    return game.crafts.evaluate_recipe(CraftMethod::smelting, world.pile(item)).item.pile_to_text();
  };
  EXPECT_EQ(cook("basic_materials:oil_extract"), "basic_materials:paraffin");
  EXPECT_EQ(cook("basic_materials:paraffin"), plastic);
  for (const std::string_view fuel : {"basic_materials:oil_extract", "basic_materials:paraffin", plastic}) {
    EXPECT_EQ(game.crafts.evaluate_recipe(CraftMethod::burnable, world.pile(fuel)).seconds, 30) << fuel;
  }
}

TEST_F(BasicMaterialsTest, OldConcreteReadsAsTheConcreteBlock) {
  // The old name is replaced both in item text, where the count of 3 is kept, and when a node is
  // placed.
  EXPECT_EQ(world.pile("default:concrete 3").pile_to_text(), "basic_materials:concrete_block 3");
  world.put({0, 0, 2}, "default:concrete");
  EXPECT_EQ(world.name_at({0, 0, 2}), "basic_materials:concrete_block");
}

}  // namespace
}  // namespace terravox
