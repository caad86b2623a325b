#include "mods/building/basic_materials/material_recipes.hpp"

#include <string>

#include "mods/nature/bucket/bucket.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr char sand[] = "default:sand";
constexpr char steel[] = "default:steel_ingot";
constexpr char copper[] = "default:copper_ingot";
constexpr char silver[] = "default:silver_ingot";
constexpr char gold[] = "default:gold_ingot";
constexpr char bare_wire[] = "voltics:wire_00000000_off";

constexpr char silicon[] = "basic_materials:silicon";
constexpr char copper_wire[] = "basic_materials:copper_wire";
constexpr char plastic[] = "basic_materials:plastic_sheet";
constexpr char steel_bar[] = "basic_materials:steel_bar";
constexpr char chainlink_steel[] = "basic_materials:chainlink_steel";
constexpr char chainlink_brass[] = "basic_materials:chainlink_brass";
constexpr char brass[] = "basic_materials:brass_ingot";
constexpr char spool[] = "basic_materials:empty_spool";
constexpr char oil_extract[] = "basic_materials:oil_extract";
constexpr char paraffin[] = "basic_materials:paraffin";

constexpr double fuel_seconds = 30;

void define_metal_recipes(Game& game) {
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:steel_strip 12",
      .recipe_input = {{"", steel, ""}, {steel, "", ""}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:copper_strip 12",
      .recipe_input = {{"", copper, ""}, {copper, "", ""}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:steel_bar 6",
      .recipe_input = {{"", "", steel}, {"", steel, ""}, {steel, "", ""}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:padlock 2",
      .recipe_input = {{steel_bar}, {steel}, {steel}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:chainlink_steel 12",
      .recipe_input = {{"", steel, steel}, {steel, "", steel}, {steel, steel, ""}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:chainlink_brass 12",
      .recipe_input = {{"", brass, brass}, {brass, "", brass}, {brass, brass, ""}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:chain_steel 2",
      .recipe_input = {{chainlink_steel}, {chainlink_steel}, {chainlink_steel}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:chain_brass 2",
      .recipe_input = {{chainlink_brass}, {chainlink_brass}, {chainlink_brass}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:gear_steel 6",
      .recipe_input = {{"", steel, ""}, {steel, chainlink_steel, steel}, {"", steel, ""}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:brass_block",
      .recipe_input = {{brass, brass, brass}, {brass, brass, brass}, {brass, brass, brass}},
  });
  game.crafts.define_recipe(AnyOrderRecipe{
      .recipe_output = "basic_materials:brass_ingot 3",
      .recipe_input = {copper, copper, silver},
  });
  game.crafts.define_recipe(AnyOrderRecipe{
      .recipe_output = "basic_materials:brass_ingot 9",
      .recipe_input = {"basic_materials:brass_block"},
  });
}

/// Wire is wound onto empty spools, two spools to an ingot.
void define_wire_recipes(Game& game) {
  const std::pair<const char*, const char*> wires[] = {
      {"basic_materials:copper_wire 2", copper},
      {"basic_materials:silver_wire 2", silver},
      {"basic_materials:gold_wire 2", gold},
      {"basic_materials:steel_wire 2", steel},
  };
  for (const auto& [wire, ingot] : wires) {
    game.crafts.define_recipe(AnyOrderRecipe{.recipe_output = wire, .recipe_input = {ingot, spool, spool}});
  }
}

/// Leaves give oil, which cooks to paraffin and then to plastic; all three burn.
void define_plastic_recipes(Game& game) {
  game.crafts.define_recipe(AnyOrderRecipe{
      .recipe_output = "basic_materials:oil_extract 2",
      .recipe_input = std::vector<std::string>(6, "group:leaves"),
  });
  game.crafts.define_recipe(SmeltingRecipe{.recipe_output = paraffin, .recipe_input = oil_extract});
  game.crafts.define_recipe(SmeltingRecipe{.recipe_output = plastic, .recipe_input = paraffin});
  for (const char* fuel : {oil_extract, paraffin, plastic}) {
    game.crafts.define_recipe(BurnableRecipe{.recipe_input = fuel, .burn_seconds = fuel_seconds});
  }
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:plastic_strip 9",
      .recipe_input = {{plastic, plastic, plastic}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:empty_spool 3",
      .recipe_input = {{plastic, plastic, plastic}, {"", plastic, ""}, {plastic, plastic, plastic}},
  });
}

void define_electronic_recipes(Game& game) {
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:silicon 4",
      .recipe_input = {{sand, sand}, {sand, steel}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:ic 4",
      .recipe_input = {{silicon, silicon}, {silicon, copper}},
  });
  // The motor's windings use up the wire, but not the spools it was on.
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:motor 2",
      .recipe_input = {{bare_wire, copper_wire, plastic}, {copper, steel, steel}, {bare_wire, copper_wire, plastic}},
      .recipe_leftovers = {{copper_wire, spool}, {copper_wire, spool}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:heating_element 2",
      .recipe_input = {{copper, bare_wire, copper}},
  });
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = "basic_materials:energy_crystal_simple 2",
      .recipe_input = {{bare_wire, "default:torch", bare_wire}, {"default:diamond", gold, "default:diamond"}},
  });
}

/// The buckets of water come back empty.
void define_wet_recipes(Game& game) {
  for (const char* water : {"bucket:bucket_water", "bucket:bucket_river_water"}) {
    game.crafts.define_recipe(ShapedRecipe{
        .recipe_output = "basic_materials:concrete_block 6",
        .recipe_input = {{"group:sand", "default:cement", "default:gravel"},
                         {steel_bar, water, steel_bar},
                         {"default:gravel", "default:cement", "group:sand"}},
        .recipe_leftovers = {{water, empty_bucket}},
    });
  }
  game.crafts.define_recipe(AnyOrderRecipe{
      .recipe_output = "basic_materials:terracotta_base 8",
      .recipe_input = {"bucket:bucket_water", "default:clay_lump", "default:gravel"},
      .recipe_leftovers = {{"bucket:bucket_water", empty_bucket}},
  });
}

}  // namespace

void define_material_recipes(Game& game) {
  define_metal_recipes(game);
  define_wire_recipes(game);
  define_plastic_recipes(game);
  define_electronic_recipes(game);
  define_wet_recipes(game);
}

}  // namespace terravox
