/*
 * Sizes and fills a joining player's inventory, hands out the first items, and scatters the main
 * list on death. The functions share no state beyond the list names, and the drop leaves the
 * "hand" list alone, so the hand stays in place after death.
 */
#include "mods/player/player_api/belongings.hpp"

#include "builtin/game/interaction/dropping.hpp"
#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "platform/players/chat.hpp"
#include "platform/server/log.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

constexpr int hotbar_slots = 9;
constexpr int main_slots = 36;

constexpr std::string_view starting_items[] = {"default:sword_steel", "default:torch 8", "default:wood 32"};

}  // namespace

void equip_player(Game& game, PlayerHandle player) {
  player.player_set_hotbar_slots(hotbar_slots);
  player.player_set_hotbar_backdrop("gui_hotbar.png");
  player.player_set_hotbar_cursor("gui_hotbar_selected.png");

  const InventoryHandle inventory = player.player_inventory_handle();
  inventory.inv_set_list_size("main", main_slots);
  // The list needs its single slot before the hand can be put into slot 0.
  inventory.inv_set_list_size("hand", 1);
  inventory.inv_set_slot("hand", 0, game.items.make_item_pile("player_api:hand"));
}

void give_starting_items(Game& game, PlayerHandle player) {
  for (const std::string_view item : starting_items) {
    player.player_inventory_handle().inv_insert("main", game.items.make_item_pile(item));
  }
}

void drop_belongings(Game& game, PlayerHandle player) {
  // Read once, so that the dropped items, the chat message and the log agree on the place.
  const Vec3 position = player.obj_position();
  const InventoryHandle inventory = player.player_inventory_handle();
  for (const ItemPile& pile : inventory.inv_list("main")) toss_item(game, position, pile);
  // Must follow the tossing; without it the player would keep the items that also lie on the
  // ground.
  inventory.inv_replace_list("main");

  const Translator& translate = game.tongulib.translator_for("player_api");
  const std::string place = format_position(position, 1);
  game.chat.send_chat_to(player.player_login_name(), translate("Your last coordinates: @1", place));
  game.log.action("Player \"{}\" died at {}", player.player_login_name(), place);
}

}  // namespace terravox
