#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/items/inventories/inventory.hpp"
#include "platform/players/client_event.hpp"
#include "platform/players/client_hooks.hpp"
#include "platform/players/open_form.hpp"
#include "platform/players/player_handle.hpp"
#include "platform/players/viewed_node_forms.hpp"

namespace terravox {

/// The list of a player's inventory where digging and crafting put what they give.
inline constexpr std::string_view player_main_list = "main";
inline constexpr std::string_view player_hand_list = "hand";
/// The grid that every step compares with the one that its preview was worked out for.
inline constexpr std::string_view player_craft_list = "craft";

/// A value on its way between the server and a client's environment.
struct ChannelMessage {
  std::string channel;
  Value value;
};

/// The way to and from a player's client.
struct ClientLink {
  /// Null once the player has left.
  const std::function<void(const ClientEvent&)>* sink = nullptr;
  /// Null only while the environment is being made.
  std::unique_ptr<ClientHooks> hooks;
  std::vector<ChannelMessage> messages_to_client;
  std::vector<ChannelMessage> messages_to_server;
  std::vector<std::string> chat_to_server;

  void send(const ClientEvent& event) const {
    if (sink && *sink) (*sink)(event);
  }
};

/// What a client shows on top of the world.
struct PlayerScreen {
  std::optional<OpenForm> form;
  std::string inventory_markup;
  std::map<HudId, HudElement> hud_elements;
  HudId last_hud_id = 0;
  HudVisibility hud_visibility;
  PlayerView view;
};

/// A dig that has begun.
struct Dig {
  NodePos pos;
  const ItemType* node_type = nullptr;
  /// In game seconds.
  double started_at = 0;
  double seconds = 0;
};

/// How far a player is into each of the slow effects of the surroundings.
struct HazardTimers {
  double contact_respite = 0;
  double seconds_submerged = 0;
  double seconds_breathing = 0;
};

/// All that the platform holds on an online player beside the body. Only this folder looks inside.
struct OnlinePlayer {
  OnlinePlayer(Platform& platform, const std::string& name, PlayerHandle handle, std::uint64_t arrival,
               ViewedNodeForms& viewed_node_forms)
      : platform(platform), name(name), handle(handle), arrival(arrival), viewed_node_forms(viewed_node_forms) {}

  Platform& platform;
  const std::string& name;
  const PlayerHandle handle;
  /// Counts those who joined before in this run, so it orders the players as they joined.
  const std::uint64_t arrival;
  /// Of all players; kept up to date with `screen.form`.
  ViewedNodeForms& viewed_node_forms;

  double yaw = 0;
  double pitch = 0;
  int breath = full_breath;
  int wield_slot = 0;
  Inventory inventory;
  Metadata attributes;
  /// As the store has it; nothing until a new player is first saved.
  std::optional<std::string> stored_record;

  PlayerControls controls;
  MovementFactors movement_factors;
  HazardTimers hazard_timers;
  std::optional<Dig> dig;
  std::optional<double> last_punch_at;
  /// The grid that "craftpreview" was worked out for.
  std::vector<ItemPile> previewed_grid;

  /// How many calls of `serve` are under way.
  int serving_depth = 0;
  /// Set once the player is to leave.
  std::optional<std::string> leave_reason;

  /// What every step reads of a player lies before its screen, which it seldom reads.
  ClientLink client;
  PlayerScreen screen;

  bool is_dead() const { return handle.obj_health() <= 0; }
};

}  // namespace terravox
