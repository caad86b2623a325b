/*
 * Registers the dye items and the recipes that make them. The constant tables drive everything:
 * the colour names are translated into `dyes`, each entry becomes a craft item, and the flower and
 * mix tables become recipes. The tables refer to colours by key, so a new colour needs its key
 * spelled alike in each of them.
 */
#include "mods/world/dye/dye.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

struct ColorName {
  std::string_view key;
  std::string_view word;
};

// This order becomes the order of `Dye::dyes`, so it must stay sorted by key. The size is fixed:
// with fewer rows than `color_count`, the rest would be empty colours.
constexpr std::array<ColorName, Dye::color_count> color_names{{
    {"black", "Black"},
    {"blue", "Blue"},
    {"brown", "Brown"},
    {"cyan", "Cyan"},
    {"dark_green", "Dark Green"},
    {"dark_grey", "Dark Grey"},
    {"green", "Green"},
    {"grey", "Grey"},
    {"magenta", "Magenta"},
    {"orange", "Orange"},
    {"pink", "Pink"},
    {"red", "Red"},
    {"violet", "Violet"},
    {"white", "White"},
    {"yellow", "Yellow"},
}};

// The colours that can be made from a flower, which must be in both the group "flower" and the
// group "color_<key>".
constexpr std::string_view flower_colors[] = {"blue", "orange", "red", "violet", "white", "yellow"};

struct Mix {
  std::string_view first;
  std::string_view second;
  std::string_view result;
};

// The order within a pair does not matter, as these become any-order recipes. A result may occur
// more than once: violet comes from red and blue, or from magenta and blue.
constexpr Mix mixes[] = {
    {"red", "blue", "violet"},         {"yellow", "red", "orange"},     {"yellow", "blue", "green"},
    {"yellow", "violet", "dark_grey"}, {"blue", "orange", "dark_grey"}, {"cyan", "yellow", "green"},
    {"cyan", "magenta", "blue"},       {"yellow", "magenta", "red"},    {"red", "green", "brown"},
    {"magenta", "blue", "violet"},     {"green", "blue", "cyan"},       {"pink", "violet", "magenta"},
    {"white", "black", "grey"},        {"grey", "black", "dark_grey"},  {"green", "black", "dark_green"},
    {"orange", "black", "brown"},      {"white", "red", "pink"},        {"white", "dark_grey", "grey"},
    {"white", "dark_green", "green"},
};

std::string dye_item(std::string_view key) {
  return fmt::format("dye:{}", key);
}

std::array<DyeEntry, Dye::color_count> translate_colors(const Translator& translate) {
  std::array<DyeEntry, Dye::color_count> dyes;
  std::ranges::transform(color_names, dyes.begin(), [&](const ColorName& color) {
    const std::string word(color.word);
    // The variants are looked up as texts of their own: for "dark_green" these are "Dark Green",
    // "Dark Green2" and "Dark Green3".
    return DyeEntry{std::string(color.key), translate(word), translate(word + "2"), translate(word + "3")};
  });
  return dyes;
}

void define_dye_recipes(Crafts& crafts) {
  crafts.define_recipe(ShapedRecipe{"dye:black 4", {{"group:coal"}}});
  for (const std::string_view color : flower_colors) {
    crafts.define_recipe(ShapedRecipe{dye_item(color) + " 4", {{fmt::format("group:flower,color_{}", color)}}});
  }
  for (const Mix& mix : mixes) {
    // One of each dye goes in and two come out, so mixing loses nothing.
    crafts.define_recipe(AnyOrderRecipe{dye_item(mix.result) + " 2", {dye_item(mix.first), dye_item(mix.second)}});
  }
  crafts.define_recipe(ShapedRecipe{"dye:white 3", {{"default:bone"}}});

  // Nine blue dyes make a block and a block gives nine back, so the two recipes must keep the same
  // count.
  const RecipeRow blue_row{"dye:blue", "dye:blue", "dye:blue"};
  crafts.define_recipe(ShapedRecipe{"dye:blue 9", {{"default:lapisblock"}}});
  crafts.define_recipe(ShapedRecipe{"default:lapisblock", {blue_row, blue_row, blue_row}});
}

}  // namespace

// `dyes` is const and so is filled in the initializer list, before the body reads it to make the
// items.
Dye::Dye(Game& game) : dyes(translate_colors(game.tongulib.translator_for("dye"))) {
  const std::string noun = game.tongulib.translator_for("dye")("Dye");
  for (const DyeEntry& dye : dyes) {
    ItemTypeDef item{
        .item_title = fmt::format("{} {}", dye.form1, noun),
        .icon_texture = fmt::format("dye_{}.png", dye.key),
        .group_ratings = {{"dye", 1}, {"nohit", 1}, {"color_" + dye.key, 1}},
    };
    game.items.define_craft_item(dye_item(dye.key), std::move(item));
  }
  define_dye_recipes(game.crafts);
}

}  // namespace terravox
