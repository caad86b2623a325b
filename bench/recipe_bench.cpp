#include <benchmark/benchmark.h>

#include "bench/bench_game.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/items/crafting/crafts.hpp"

namespace terravox {
namespace {

/// A shape with groups, a full ring, an any-order recipe, and a grid that matches nothing.
const std::vector<std::string_view> grids[] = {
    {"default:wood", "default:wood", "default:wood", "", "default:stick", "", "", "default:stick", ""},
    {"default:cobble", "default:cobble", "default:cobble", "default:cobble", "", "default:cobble", "default:cobble",
     "default:cobble", "default:cobble"},
    {"dye:white", "", "", "", "dye:black", "", "", "", ""},
    {"default:wood", "default:dirt", "default:sand", "", "default:stick", "", "default:glass", "", ""},
};

/// Copies every crafting recipe, as further mods would: the same shape, with a new item for one ingredient.
void add_variants(Game& game, int copies) {
  std::vector<const Recipe*> originals;
  for (const ItemTypeDef* item : game.items.item_registry()) {
    std::ranges::copy(game.crafts.recipes_producing(item->registered_name), std::back_inserter(originals));
  }

  int count = 0;
  for (int copy = 0; copy < copies; ++copy) {
    for (const Recipe* original : originals) {
      Recipe variant = *original;
      const std::string material = fmt::format("bench:material_{}", count++ / 8);
      game.items.define_craft_item(":" + material, {});
      if (auto* shaped = std::get_if<ShapedRecipe>(&variant)) {
        std::ranges::find_if_not(shaped->recipe_input, [](const RecipeRow& row) {
          return row.cells.empty();
        })->cells.back() = material;
      }
      if (auto* any_order = std::get_if<AnyOrderRecipe>(&variant)) any_order->recipe_input.back() = material;
      if (auto* smelting = std::get_if<SmeltingRecipe>(&variant)) smelting->recipe_input = material;
      game.crafts.define_recipe(std::move(variant));
    }
  }
}

/// The argument is how many times the game's own number of recipes there are.
void evaluate_recipe(benchmark::State& state) {
  BenchGame bench(flat_world());
  Game& game = bench.game();
  add_variants(game, static_cast<int>(state.range(0)) - 1);

  std::vector<std::vector<ItemPile>> inputs;
  for (const auto& grid : grids) {
    std::vector<ItemPile>& input = inputs.emplace_back();
    for (const std::string_view item : grid) input.push_back(game.items.make_item_pile(item));
  }
  if (!game.crafts.evaluate_recipe(CraftMethod::normal, 3, inputs[0]).item.is("default:pick_wood")) {
    return state.SkipWithError("the first grid should give a pick");
  }

  std::size_t count = 0;
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(game.crafts.evaluate_recipe(CraftMethod::normal, 3, inputs[count++ % inputs.size()]));
  }
}

BENCHMARK(evaluate_recipe)->Arg(1)->Arg(10);

}  // namespace
}  // namespace terravox
