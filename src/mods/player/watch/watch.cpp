/*
 * Defines one tool for each watch face and swaps the faces that online players carry to match the
 * clock. The player tick works out the hour once and hands it to set_watches for the players in
 * that tick, which replaces a watch in the main list whose face differs. The hour of an item type
 * comes from its watch group rating, looked up through a per-type cache.
 */
#include "mods/player/watch/watch.hpp"

#include <fmt/format.h>

#include "builtin/game/items/item_registry.hpp"
#include "builtin/game/players/player_rotation.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/items/crafting/crafts.hpp"
#include "platform/players/players.hpp"
#include "platform/server/clock.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr int hours_per_day = 24;
constexpr int hours_on_dial = 12;

std::string watch_name(int hour) {
  return fmt::format("watch:{}", hour);
}

std::optional<int> shown_hour(const ItemType& type) {
  const bool is_watch = type.item && type.item->item_kind == ItemKind::tool && type.has_group("watch");
  return is_watch ? std::optional(type.rating("watch")) : std::nullopt;
}

// Gives 0 to 11: a day fraction of 0.75 is hour 18, and 18 % 12 is 6.
int current_hour(const Clock& clock) {
  return floor_to_int(clock.day_fraction() * hours_per_day) % hours_on_dial;
}

void define_watches(Game& game) {
  const std::string title = game.tongulib.translator_for("watch")("Watch");
  for (int hour = 0; hour <= hours_on_dial; ++hour) {
    const bool is_blank = hour == 0;
    game.items.define_tool(
        watch_name(hour),
        {
            .item_title = title,
            .icon_texture = fmt::format("watch_watch.png^{}.png", is_blank ? "blank" : fmt::format("watch_{}", hour)),
            .group_ratings = {{"watch", hour}, {"not_in_creative_inventory", is_blank ? 0 : 1}},
        });
  }

  constexpr std::string_view gold = "default:gold_ingot";
  game.crafts.define_recipe(ShapedRecipe{
      .recipe_output = watch_name(0),
      .recipe_input = {{"", gold, ""}, {gold, "voltics:wire_00000000_off", gold}, {"", gold, ""}},
  });
}

}  // namespace

Watch::Watch(Game& game) : game_(game), shown_hours_(game.items.table(), shown_hour) {
  define_watches(game);
  game.rotation.add_player_tick_callback([this](double, std::span<const std::string_view> names) {
    const int hour = current_hour(game_.clock);
    for (const std::string_view name : names) set_watches(game_.players.find_online_player(name), hour);
  });
}

void Watch::set_watches(PlayerHandle player, int hour) const {
  const InventoryHandle inventory = player.player_inventory_handle();
  const std::span<const ItemPile> piles = inventory.inv_list_view("main");
  for (int slot = 0; slot < std::ssize(piles); ++slot) {
    const ItemType* type = piles[slot].type();
    // An item that is no watch takes the current hour as its own, so the comparison leaves it
    // alone.
    if (type && shown_hours_.of(*type).value_or(hour) != hour) {
      // The new pile is made from the name alone, so metadata of the old watch is not carried
      // over.
      inventory.inv_set_slot("main", slot, game_.items.make_item_pile(watch_name(hour)));
    }
  }
}

}  // namespace terravox
