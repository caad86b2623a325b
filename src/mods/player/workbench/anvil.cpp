/*
 * Defines the hammer and mends a worn tool on the workbench in timed blows. start_repair arms the
 * bench's node timer, and repair_step, as the timer's handler, trades hammer wear for tool wear
 * through the bench's own inventory. No progress is kept outside the two piles, so a step looks at
 * both slots afresh.
 */
#include "mods/player/workbench/anvil.hpp"

#include <algorithm>
#include <utility>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/translator.hpp"
#include "mods/player/workbench/bench_lists.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/map/map.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

// Matched anywhere in the full item name, so "default:pick_steel" counts through "pick".
constexpr std::string_view repairable_words[] = {"pick", "axe", "shovel", "sword", "hoe", "armor"};

constexpr double seconds_per_blow = 0.5;
constexpr int wear_mended_per_blow = 500;
constexpr int hammer_wear_per_blow = 1000;

}  // namespace

void define_hammer(Game& game, const Translator& translate) {
  ToolTypeDef hammer{
      .item_title = translate("Hammer"),
      .icon_texture = "workbench_hammer.png",
      .dig_capabilities = DigCapabilities{.cap_punch_interval = 1.5, .cap_damage_groups = {{"fleshy", 6}}},
      .item_sounds = {.break_sound = SoundSpec{"default_tool_breaks"}},
  };
  game.items.define_tool(hammer_item, std::move(hammer));

  constexpr std::string_view steel = "default:steel_ingot";
  constexpr std::string_view stick = "default:stick";
  game.crafts.define_recipe(
      ShapedRecipe{std::string(hammer_item), {{steel, stick, steel}, {"", stick, ""}, {"", stick, ""}}});
}

bool is_repairable(const ItemPile& pile) {
  const std::string& name = pile.pile_item_name();
  const auto is_in_name = [&](std::string_view word) { return text_contains(name, word); };
  return pile.pile_wear() > 0 && (name.starts_with("gearward:") || std::ranges::any_of(repairable_words, is_in_name));
}

void start_repair(Game& game, NodePos bench) {
  game.map.node_timer_at(bench).timer_arm(seconds_per_blow);
}

bool repair_step(Game& game, NodePos bench, double /*elapsed*/) {
  const InventoryHandle inventory = game.map.node_metadata_at(bench).meta_node_inventory();
  // These are copies, so the changed piles must go back into their slots below.
  ItemPile tool = inventory.inv_slot(bench_lists::tool, 0);
  ItemPile hammer = inventory.inv_slot(bench_lists::hammer, 0);
  // Either pile may have been taken out or swapped since the last blow.
  if (tool.pile_wear() == 0 || !hammer.is(hammer_item)) return false;

  // A tool with wear 2000 is mended in four blows, which add 4000 to the hammer's wear.
  tool.pile_add_wear(-wear_mended_per_blow);
  hammer.pile_add_wear(hammer_wear_per_blow);
  inventory.inv_set_slot(bench_lists::tool, 0, std::move(tool));
  inventory.inv_set_slot(bench_lists::hammer, 0, std::move(hammer));
  return true;
}

}  // namespace terravox
