/*
 * Works out which items a node yields when it is dug. The `dig_yield` is either a table whose
 * choices are drawn in order, or the name of one item, or else the node drops as itself. Colour
 * bits from param2 travel along to the drops that may inherit them, and metadata is added in a
 * separate step once the drops are known.
 */
#include "builtin/game/interaction/node_drops.hpp"

#include <algorithm>
#include <utility>

#include "builtin/game/items/item_colors.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "platform/map/map.hpp"
#include "support/random.hpp"
#include "support/text/numbers.hpp"
#include "support/text/text.hpp"

namespace terravox {
namespace {

// A rarity that is absent or below 1 always holds and uses up no random number. Fractions are cut
// off, so 2.9 means one in 2.
bool chance_holds(SeededRandom& random, const YieldChoice& choice) {
  return !choice.yield_rarity || *choice.yield_rarity < 1 || random.one_in(truncate_to_int(*choice.yield_rarity));
}

// A choice that lists tools never fits when there is no tool name. An entry "~pick" fits any name
// that contains "pick", while one without the "~" must be the whole name.
bool tool_fits(const YieldChoice& choice, std::optional<std::string_view> tool_name) {
  if (!choice.yield_tools) return true;
  return tool_name && std::ranges::any_of(*choice.yield_tools, [&](std::string_view entry) {
           return entry.starts_with('~') ? text_contains(*tool_name, entry.substr(1)) : entry == *tool_name;
         });
}

void add_drop(std::vector<ItemPile>& drops, ItemPile pile, std::optional<int> color = {}) {
  if (pile.pile_is_empty()) return;
  drops.push_back(color ? item_with_palette_index(std::move(pile), *color) : std::move(pile));
}

std::vector<ItemPile> draw_from_table(Game& game, const YieldTable& table, std::optional<std::string_view> tool_name,
                                      std::optional<int> color) {
  std::vector<ItemPile> drops;
  int successes = 0;
  for (const YieldChoice& choice : table.yield_choices) {
    if (!chance_holds(game.random, choice) || !tool_fits(choice, tool_name)) continue;

    for (const std::string& item : choice.yield_items) {
      add_drop(drops, game.items.make_item_pile(item), choice.yield_inherit_color ? color : std::nullopt);
    }
    // The limit counts choices that succeeded, not items: a choice with three items adds one.
    // Earlier choices therefore take precedence, and with a limit of 1 the first that succeeds
    // ends the draw.
    if (++successes == table.yield_max_items) break;
  }
  return drops;
}

}  // namespace

std::vector<ItemPile> node_drop_list(Game& game, Node node, std::optional<std::string_view> tool_name) {
  const NodeTypeDef* definition = node.definition();
  const DigYield* yield = definition ? &definition->dig_yield : nullptr;
  const auto color = definition ? param2_color_bits(node.param2, definition->param2_mode) : std::nullopt;
  // Without a definition `yield` is null, for which `std::get_if` gives null too, so an undefined
  // node falls through to dropping itself.
  if (const auto* table = std::get_if<YieldTable>(yield)) return draw_from_table(game, *table, tool_name, color);

  std::vector<ItemPile> drops;
  if (const auto* item = std::get_if<std::string>(yield)) {
    add_drop(drops, game.items.make_item_pile(*item));
  } else {
    add_drop(drops, ItemPile(*node.type), color);
  }
  return drops;
}

std::vector<ItemPile> node_drop_list(Game& game, std::string_view node_name,
                                     std::optional<std::string_view> tool_name) {
  return node_drop_list(game, game.items.make_node(node_name), tool_name);
}

void preserve_metadata_in_drops(Game& game, NodePos pos, Node node, std::vector<ItemPile>& drops) {
  const NodeTypeDef* definition = node.definition();
  if (!definition || !definition->handle_preserve_metadata) return;

  // Reads the metadata from the map, so the node must still be in place when this is called.
  const ExportedMetadata metadata = game.map.node_metadata_at(pos).meta_export();
  definition->handle_preserve_metadata(game, pos, node, metadata.exported_fields, drops);
}

}  // namespace terravox
