/*
 * Follows a wielded pile through an action and chooses the wielded hotbar slot. A Wielded
 * remembers slot, pile and definition from its construction, and its later reads and writes go to
 * that slot even if a handler selects another. It refers to the player, who must outlive it.
 * Selection goes through select_hotbar_slot, which checks the range.
 */
#include "platform/players/actions/wielding.hpp"

#include <algorithm>
#include <span>

#include "platform/items/item_table.hpp"
#include "platform/players/actions/request_checks.hpp"
#include "platform/players/online_player.hpp"

namespace terravox {
namespace {

// The shorter of the two counts: 8 hotbar slots over a main list of 4 give 4.
int hotbar_size(const OnlinePlayer& player) {
  const int main_size = player.handle.player_inventory_handle().inv_list_size(player_main_list);
  return std::min(player.screen.view.hotbar_slots, main_size);
}

// A null type finds the first empty slot, since an empty pile has no type.
std::optional<int> first_slot_of(std::span<const ItemPile> slots, const ItemType* type) {
  const auto found = std::ranges::find(slots, type, &ItemPile::type);
  if (found == slots.end()) return std::nullopt;
  return static_cast<int>(found - slots.begin());
}

}  // namespace

Wielded::Wielded(const OnlinePlayer& player)
    : player_(player),
      slot_(player.wield_slot),
      pile_(player.handle.player_wielded_pile()),
      definition_(player.platform.item_table.definition_of(pile_)) {}

bool Wielded::is_untouched() const {
  // Compares contents, so a slot that was rewritten with an equal pile still counts as untouched.
  return player_.handle.player_inventory_handle().inv_slot(player_main_list, slot_) == pile_;
}

bool Wielded::hand_to(ModName mod, FunctionRef<PileResult(ItemPile&)> handler) const {
  ItemPile copy = pile_;
  player_.platform.mods.set_running_mod(mod);
  PileResult result = handler(copy);
  if (!result) return false;

  // The game drops a dying player's items, and giving the pile back on top of that would double it.
  const bool was_lost_in_death = player_.is_dead() && !is_untouched();
  // Overwrites what the handler itself may have put into the slot; the pile it returns has the
  // last word.
  if (!was_lost_in_death) replace_with(std::move(*result));
  return true;
}

void Wielded::replace_with(ItemPile pile) const {
  player_.handle.player_inventory_handle().inv_set_slot(player_main_list, slot_, std::move(pile));
}

Outcome select_hotbar_slot(OnlinePlayer& player, int index) {
  if (index < 0 || index >= hotbar_size(player)) return Outcome::refused("no such hotbar slot");

  player.wield_slot = index;
  return Outcome::done();
}

Outcome wield_first_pile_of(OnlinePlayer& player, std::string_view item_name) {
  const ItemType* type = player.platform.item_table.find(item_name);
  InventoryList* main = player.inventory.find(player_main_list);
  const std::optional<int> found = type && main ? first_slot_of(main->slots, type->resolved) : std::nullopt;
  if (!found) return Outcome::refused("you have no such item");

  const int hotbar_end = hotbar_size(player);
  if (*found < hotbar_end) return select_hotbar_slot(player, *found);
  // Swapping piles changes the inventory and so needs the right to interact, which mere selection
  // does not.
  if (Outcome allowed = check_may_interact(player); !allowed) return allowed;

  const std::optional<int> free_slot = first_slot_of(std::span(main->slots).first(hotbar_end), nullptr);
  const int target = free_slot.value_or(std::min(player.wield_slot, hotbar_end - 1));
  // With a hotbar of 8 that is full, slot 3 wielded and the item in slot 20, piles 20 and 3 change
  // places and slot 3 stays selected.
  std::swap(main->slots[*found], main->slots[target]);
  return select_hotbar_slot(player, target);
}

}  // namespace terravox
