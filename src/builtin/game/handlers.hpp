#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "builtin/common/handler_list.hpp"
#include "platform/forms/form_fields.hpp"
#include "platform/items/definitions/item_type_def.hpp"
#include "platform/objects/punch.hpp"
#include "support/geometry/node_area.hpp"
#include "support/records/value.hpp"

namespace terravox {

class ClientEnvironment;

/// A node that has just been placed.
struct NodePlacement {
  NodePos pos;
  Node new_node;
  PlayerHandle placer;
  Node old_node;
  AimTarget aim;
};

/// A craft that is taken or previewed.
struct CraftEvent {
  PlayerHandle player;
  std::span<const ItemPile> old_grid;
  InventoryHandle inventory;
};

/// What eating an item does.
struct Meal {
  int health_change = 0;
  /// An item string, such as the bowl that is left.
  std::string replacement;
  /// Only the hunger component reads it.
  int poison = 0;
};

/// A modifier's answer: the new change, and whether the modifiers added before it are skipped.
struct HealthChangeVerdict {
  int change = 0;
  bool stop = false;
};

/// The lists of handlers for the game's events. Mods add to them with the `add_` functions, which record the loading
/// mod, and may walk them. Unless a list says otherwise, all of its handlers are called.
struct Handlers {
  using Event = HandlerList<void()>;
  using Tick = HandlerList<void(double seconds)>;
  using PlayerEvents = HandlerList<void(PlayerHandle)>;
  using ChatMessage = HandlerList<bool(std::string_view name, std::string_view message)>;
  using PlayerStatus = HandlerList<bool(PlayerHandle, PlayerEvent)>;
  using NodePunch = HandlerList<void(NodePos, Node, PlayerHandle puncher, const AimTarget&)>;
  using NodePlace = HandlerList<bool(const NodePlacement&, ItemPile& pile)>;
  using NodeDig = HandlerList<void(NodePos, Node old_node, PlayerHandle digger)>;
  using NodeEvent = HandlerList<void(NodePos)>;
  using MapGenerated = HandlerList<void(const NodeArea& chunk)>;
  using Respawn = HandlerList<bool(PlayerHandle)>;
  using PreJoin = HandlerList<std::optional<std::string>(std::string_view name)>;
  using FormInput = HandlerList<bool(PlayerHandle, std::string_view form_name, const FormFields&)>;
  using Cheat = HandlerList<void(PlayerHandle, std::string_view kind)>;
  using Craft = HandlerList<PileResult(ItemPile& result, const CraftEvent&)>;
  using ProtectionViolation = HandlerList<void(NodePos, std::string_view name)>;
  using ItemEat = HandlerList<PileResult(const Meal&, ItemPile& pile, PlayerHandle user, const AimTarget&)>;
  using PlayerPunch = HandlerList<bool(PlayerHandle, const Punch&)>;
  using PrivilegeChange =
      HandlerList<bool(std::string_view name, std::optional<std::string_view> caller, std::string_view privilege)>;
  using HealthModifier = HandlerList<HealthChangeVerdict(PlayerHandle, int change, const HealthChangeReason&)>;
  using HealthObserver = HandlerList<void(PlayerHandle, int change, const HealthChangeReason&)>;
  using ClientStart = HandlerList<void(ClientEnvironment&)>;
  using ClientMessage = HandlerList<void(PlayerHandle, std::string_view channel, const Value&)>;

  explicit Handlers(ModRoster& roster) : mods(roster) {}

  /// Gives the callback's position in `tick_callbacks`.
  std::size_t add_tick_callback(Tick::Handler callback);
  void add_mods_loaded_handler(Event::Handler handler);
  /// Runs before each commit of the world.
  void add_checkpoint_handler(Event::Handler handler);
  void add_shutdown_handler(Event::Handler handler);
  /// Runs once the world of a shutdown is on disk, for files that must never be newer than it.
  void add_shutdown_saved_handler(Event::Handler handler);

  /// True ends the walk, and keeps the line from being shown as chat.
  void add_chat_message_handler(ChatMessage::Handler handler);
  /// The handler added last is asked first, and true ends the walk.
  void add_form_input_handler(FormInput::Handler handler);

  /// A text refuses the join, and ends the walk.
  void add_pre_join_handler(PreJoin::Handler handler);
  void add_new_player_handler(PlayerEvents::Handler handler);
  void add_player_join_handler(PlayerEvents::Handler handler);
  void add_player_leave_handler(PlayerEvents::Handler handler);
  void add_player_death_handler(PlayerEvents::Handler handler);
  /// True says that the handler has placed the player.
  void add_player_respawn_handler(Respawn::Handler handler);
  void add_player_event_handler(PlayerStatus::Handler handler);
  /// True keeps the platform from dealing the damage.
  void add_player_punch_handler(PlayerPunch::Handler handler);
  void add_cheat_handler(Cheat::Handler handler);
  /// Modifiers run from the last added to the first, and then the observers hear the result.
  void add_hp_change_modifier(HealthModifier::Handler modifier);
  void add_hp_change_handler(HealthObserver::Handler observer);
  /// False ends the walk.
  void add_privilege_grant_handler(PrivilegeChange::Handler handler);
  void add_privilege_revoke_handler(PrivilegeChange::Handler handler);

  void add_node_punch_handler(NodePunch::Handler handler);
  /// True keeps the placed item in the pile.
  void add_node_place_handler(NodePlace::Handler handler);
  void add_node_dig_handler(NodeDig::Handler handler);
  /// Runs before a node's metadata is exported or removed, for mods that cache it.
  void add_metadata_wanted_handler(NodeEvent::Handler handler);
  void add_map_generated_handler(MapGenerated::Handler handler);
  void add_protection_violation_handler(ProtectionViolation::Handler handler);

  /// A handler may change the result in place, or give another.
  void add_craft_handler(Craft::Handler handler);
  void add_craft_preview_handler(Craft::Handler handler);
  /// A pile takes over the eating, and ends the walk.
  void add_item_eat_handler(ItemEat::Handler handler);

  /// Runs inside each joining client, before the server's join handlers.
  void add_client_start_handler(ClientStart::Handler handler);
  void add_client_message_handler(ClientMessage::Handler handler);

  ItemPile apply_craft_handlers(ItemPile result, const CraftEvent& craft) const;
  ItemPile apply_craft_preview_handlers(ItemPile result, const CraftEvent& craft) const;
  int apply_hp_change_handlers(PlayerHandle player, int change, const HealthChangeReason& reason) const;
  /// True when any of them keeps the item. They run as the mod that places the node, and each gets a copy of the pile
  /// as it was, so that none can change what the placer holds or what the next one sees.
  bool run_node_place_handlers(const NodePlacement& placement, const ItemPile& pile) const;
  void report_protection_violation(NodePos pos, std::string_view name) const;

  ModRoster& mods;

  Tick tick_callbacks;
  Event mods_loaded_handlers;
  Event checkpoint_handlers;
  Event shutdown_handlers;
  Event shutdown_saved_handlers;
  ChatMessage chat_message_handlers;
  FormInput form_input_handlers;
  PreJoin pre_join_handlers;
  PlayerEvents new_player_handlers;
  PlayerEvents player_join_handlers;
  PlayerEvents player_leave_handlers;
  PlayerEvents player_death_handlers;
  Respawn player_respawn_handlers;
  PlayerStatus player_event_handlers;
  PlayerPunch player_punch_handlers;
  Cheat cheat_handlers;
  HealthModifier hp_change_modifiers;
  HealthObserver hp_change_observers;
  PrivilegeChange privilege_grant_handlers;
  PrivilegeChange privilege_revoke_handlers;
  NodePunch node_punch_handlers;
  NodePlace node_place_handlers;
  NodeDig node_dig_handlers;
  NodeEvent metadata_wanted_handlers;
  MapGenerated map_generated_handlers;
  ProtectionViolation protection_violation_handlers;
  Craft craft_handlers;
  Craft craft_preview_handlers;
  ItemEat item_eat_handlers;
  ClientStart client_start_handlers;
  ClientMessage client_message_handlers;
};

}  // namespace terravox
