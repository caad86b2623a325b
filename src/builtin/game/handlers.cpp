/*
 * Keeps the lists of event handlers and runs some of them. Each add method stores a handler
 * together with the mod that mods.origin_mod() names at that moment, so registration has to happen
 * while that mod is the current one. The methods further down walk a list and combine the answers:
 * craft handlers pass a result along, health modifiers pass a number along before observers see
 * it, and place handlers vote on whether the item is kept.
 */
#include "builtin/game/handlers.hpp"

#include "builtin/common/handler_walk.hpp"

namespace terravox {
namespace {

// Each handler receives the result that the ones before it left. If the first turns A into B and
// the second returns nothing, the outcome is B; an empty list gives the result back unchanged.
ItemPile pass_through(const Handlers::Craft& list, ItemPile result, const CraftEvent& craft) {
  // The count is taken once, so a handler appended during the walk has to wait for the next one.
  for (std::size_t position = 0, count = list.size(); position < count; ++position) {
    if (PileResult replacement = list.call(position, result, craft)) result = std::move(*replacement);
  }
  return result;
}

}  // namespace

std::size_t Handlers::add_tick_callback(Tick::Handler callback) {
  return tick_callbacks.append(std::move(callback), mods.origin_mod());
}

void Handlers::add_mods_loaded_handler(Event::Handler handler) {
  mods_loaded_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_checkpoint_handler(Event::Handler handler) {
  checkpoint_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_shutdown_handler(Event::Handler handler) {
  shutdown_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_shutdown_saved_handler(Event::Handler handler) {
  shutdown_saved_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_chat_message_handler(ChatMessage::Handler handler) {
  chat_message_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_form_input_handler(FormInput::Handler handler) {
  // Prepended, unlike the other lists: the handler registered last stands first, so a walk from
  // the front meets the newest one before the older ones.
  form_input_handlers.prepend(std::move(handler), mods.origin_mod());
}

void Handlers::add_pre_join_handler(PreJoin::Handler handler) {
  pre_join_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_new_player_handler(PlayerEvents::Handler handler) {
  new_player_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_player_join_handler(PlayerEvents::Handler handler) {
  player_join_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_player_leave_handler(PlayerEvents::Handler handler) {
  player_leave_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_player_death_handler(PlayerEvents::Handler handler) {
  player_death_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_player_respawn_handler(Respawn::Handler handler) {
  player_respawn_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_player_event_handler(PlayerStatus::Handler handler) {
  player_event_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_player_punch_handler(PlayerPunch::Handler handler) {
  player_punch_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_cheat_handler(Cheat::Handler handler) {
  cheat_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_hp_change_modifier(HealthModifier::Handler modifier) {
  // Appended like the rest, but apply_hp_change_handlers walks this list from its end, so the
  // newest modifier has the first say.
  hp_change_modifiers.append(std::move(modifier), mods.origin_mod());
}

void Handlers::add_hp_change_handler(HealthObserver::Handler observer) {
  // Observers are kept apart from modifiers, as they are told of the final change and cannot alter
  // it.
  hp_change_observers.append(std::move(observer), mods.origin_mod());
}

void Handlers::add_privilege_grant_handler(PrivilegeChange::Handler handler) {
  privilege_grant_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_privilege_revoke_handler(PrivilegeChange::Handler handler) {
  privilege_revoke_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_node_punch_handler(NodePunch::Handler handler) {
  node_punch_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_node_place_handler(NodePlace::Handler handler) {
  node_place_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_node_dig_handler(NodeDig::Handler handler) {
  node_dig_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_metadata_wanted_handler(NodeEvent::Handler handler) {
  metadata_wanted_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_map_generated_handler(MapGenerated::Handler handler) {
  map_generated_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_protection_violation_handler(ProtectionViolation::Handler handler) {
  protection_violation_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_craft_handler(Craft::Handler handler) {
  craft_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_craft_preview_handler(Craft::Handler handler) {
  // A list of its own, so a handler that should act on both the preview and the finished craft
  // must be added to both.
  craft_preview_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_item_eat_handler(ItemEat::Handler handler) {
  item_eat_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_client_start_handler(ClientStart::Handler handler) {
  client_start_handlers.append(std::move(handler), mods.origin_mod());
}

void Handlers::add_client_message_handler(ClientMessage::Handler handler) {
  client_message_handlers.append(std::move(handler), mods.origin_mod());
}

ItemPile Handlers::apply_craft_handlers(ItemPile result, const CraftEvent& craft) const {
  return pass_through(craft_handlers, std::move(result), craft);
}

ItemPile Handlers::apply_craft_preview_handlers(ItemPile result, const CraftEvent& craft) const {
  return pass_through(craft_preview_handlers, std::move(result), craft);
}

// Modifiers run first, newest to oldest, each on the change that the previous one returned. If a
// change of -8 is halved by the newest, the next one gets -4, and if that one leaves it alone, the
// observers and the caller get -4 too.
int Handlers::apply_hp_change_handlers(PlayerHandle player, int change, const HealthChangeReason& reason) const {
  // The position is unsigned, so it is compared before it is lowered. With an empty list the body
  // does not run, and the change stays as given.
  for (std::size_t position = hp_change_modifiers.size(); position-- > 0;) {
    const HealthChangeVerdict verdict = hp_change_modifiers.call(position, player, change, reason);
    change = verdict.change;
    // The verdict's change has been taken over by now, so the modifier that stops still counts.
    // Older modifiers are skipped, but the observers below run all the same.
    if (verdict.stop) break;
  }
  for (std::size_t position = 0, count = hp_change_observers.size(); position < count; ++position) {
    hp_change_observers.call(position, player, change, reason);
  }
  return change;
}

bool Handlers::run_node_place_handlers(const NodePlacement& placement, const ItemPile& pile) const {
  // They run as the code that placed the node, as that code's own steps, so the running mod stays.
  bool keeps_item = false;
  for (std::size_t position = 0, count = node_place_handlers.size(); position < count; ++position) {
    // A fresh copy for each handler, so that what one does to its pile reaches neither the next
    // handler nor the caller.
    ItemPile handed = pile;
    // The call stands left of the ||, so a handler runs even when an earlier one has already asked
    // to keep the item. Swapping the two sides would skip it.
    keeps_item = node_place_handlers.call(position, placement, handed) || keeps_item;
  }
  return keeps_item;
}

void Handlers::report_protection_violation(NodePos pos, std::string_view name) const {
  run_handler_list(mods, protection_violation_handlers, pos, name);
}

}  // namespace terravox
