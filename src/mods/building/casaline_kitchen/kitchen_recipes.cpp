/*
 * Builds the crafting recipes of the kitchen furniture and appliances and hands each one to the
 * crafting registry. Two builders return the recipes as plain lists, one for the dishwashers and
 * one for the rest, and define_kitchen_recipes moves every entry on. The recipes form chains: a
 * finished item such as the plain cabinet is an ingredient of its steel, marble and granite
 * versions.
 */
#include <vector>

#include "mods/building/casaline_kitchen/kitchen_parts.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

constexpr char steel[] = "default:steel_ingot";
constexpr char copper[] = "default:copper_ingot";
constexpr char glass[] = "default:glass";
constexpr char marble[] = "default:marble";
constexpr char granite[] = "default:granite";
constexpr char wood[] = "group:wood";
constexpr char stick[] = "group:stick";
constexpr char white_dye[] = "dye:white";
constexpr char heater[] = "basic_materials:heating_element";
constexpr char chip[] = "basic_materials:ic";
constexpr char cabinet[] = "casaline:kitchen_cabinet";
constexpr char dishwasher[] = "casaline:dishwasher";

/// The dishwasher uses the bucket of water up with the rest.
std::vector<Recipe> dishwasher_recipes() {
  std::vector<Recipe> recipes;
  // The grid names one exact bucket, so each kind of water needs a recipe of its own; both make
  // the same dishwasher.
  for (const char* water : {"bucket:bucket_water", "bucket:bucket_river_water"}) {
    recipes.push_back(ShapedRecipe{dishwasher,
                                   {{chip, steel, steel},
                                    {steel, "basic_materials:chainlink_steel", "basic_materials:motor"},
                                    {steel, heater, water}}});
  }
  // The first entry is spelled as a std::pair because the element type of the list is deduced from
  // it; the braced entries after it then convert to that type.
  for (const auto& [finish, material] :
       {std::pair{"wood", wood}, {"steel", steel}, {"marble", marble}, {"granite", granite}}) {
    // The finish becomes the name's suffix: "steel" gives casaline:dishwasher_steel, made from
    // three steel ingots in a row above a plain dishwasher.
    recipes.push_back(
        ShapedRecipe{std::string(dishwasher) + "_" + finish, {{material, material, material}, {"", dishwasher, ""}}});
  }
  return recipes;
}

std::vector<Recipe> furniture_recipes() {
  // A number after an output name is the count made, so one cabinet turns into two half cabinets.
  return {
      ShapedRecipe{"casaline:refrigerator_steel",
                   {{steel, "", steel}, {steel, "default:copperblock", steel}, {steel, "default:clay", steel}}},
      AnyOrderRecipe{"casaline:refrigerator_white", {"casaline:refrigerator_steel", white_dye, white_dye, white_dye}},
      ShapedRecipe{cabinet, {{wood, stick, wood}, {wood, stick, wood}, {wood, stick, wood}}},
      ShapedRecipe{"casaline:kitchen_cabinet_steel", {{steel, steel, steel}, {"", cabinet, ""}}},
      ShapedRecipe{"casaline:kitchen_cabinet_marble", {{marble}, {cabinet}}},
      ShapedRecipe{"casaline:kitchen_cabinet_granite", {{granite}, {cabinet}}},
      AnyOrderRecipe{"casaline:kitchen_cabinet_half 2", {cabinet}},
      ShapedRecipe{"casaline:kitchen_cabinet_with_sink",
                   {{wood, steel, wood}, {wood, steel, wood}, {wood, stick, wood}}},
      ShapedRecipe{"casaline:kitchen_faucet", {{"", steel}, {steel, ""}, {"basic_materials:steel_bar", ""}}},
      ShapedRecipe{"casaline:copper_pans",
                   {{"basic_materials:copper_strip", "", "basic_materials:copper_strip"},
                    {copper, "", copper},
                    {copper, "", copper}}},
      ShapedRecipe{"casaline:paper_towel", {{steel, "default:paper"}}},
      ShapedRecipe{"casaline:oven_steel", {{heater, steel, heater}, {steel, glass, steel}, {steel, heater, steel}}},
      AnyOrderRecipe{"casaline:oven", {"casaline:oven_steel", white_dye, white_dye}},
      ShapedRecipe{"casaline:microwave_oven",
                   {{steel, steel, ""}, {"", glass, chip}, {steel, copper, "basic_materials:energy_crystal_simple"}}},
  };
}

}  // namespace

void define_kitchen_recipes(Game& game) {
  // The elements of a braced list are const, so each family is copied into a variable of its own,
  // from which the recipes can then be moved.
  for (std::vector<Recipe> family : {dishwasher_recipes(), furniture_recipes()}) {
    for (Recipe& recipe : family) game.crafts.define_recipe(std::move(recipe));
  }
}

}  // namespace terravox
