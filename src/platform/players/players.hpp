#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/map/blocks/loaded_blocks.hpp"
#include "platform/objects/punch.hpp"
#include "platform/players/player_handle.hpp"
#include "platform/players/viewed_node_forms.hpp"
#include "support/name_map.hpp"
#include "support/records/value.hpp"

namespace terravox {

/// 1 to 20 letters, digits, "-" and "_".
bool is_valid_player_name(std::string_view name);

/// How a request to remove a player went. One who is online stays.
enum class AccountRemoval { removed, no_such_player, connected };

/// The players who are online, and the stored state of those who are not. They join and act through a `Client`.
class Players {
 public:
  explicit Players(Platform& platform);
  ~Players();

  /// In the order they joined. A leaving player is among them until the leave handlers have run.
  std::vector<PlayerHandle> online_players() const;
  /// The same without the copy, for a loop that runs no handlers.
  std::span<const PlayerHandle> online_player_view() const;
  PlayerHandle find_online_player(std::string_view name) const;

  /// False when the player is not online. A player whose own request is being served leaves when that ends.
  bool disconnect_player(std::string_view name, std::string_view reason = {});
  /// Removes the stored position, health, inventory and attributes.
  AccountRemoval delete_player_account(std::string_view name);
  /// Privileges may have changed: those of one name, or everyone's.
  void signal_auth_changed(std::optional<std::string_view> name = {});

  /// Arrives on the client's next step, in order.
  void send_client_message(PlayerHandle player, std::string_view channel, Value message);

  // For the platform itself.

  /// Null once the player has left.
  Inventory* find_inventory(ObjectId player);
  /// Passes the health handlers, clamps, tells the game, and lets the player die at 0.
  void change_health(PlayerHandle player, int change, const HealthChangeReason& reason);
  /// The player's side of `obj_strike`.
  void receive_punch(PlayerHandle player, const Punch& punch, int damage);
  /// A node's form was rewritten, or went with its node.
  void node_form_changed(NodePos pos);

  /// Turns held keys into motion, before the objects move.
  void step_controls(double seconds);
  /// Deals fall, contact and drowning damage, and steps the clients, after the objects have moved.
  void step(double seconds);
  void save();
  void disconnect_all(std::string_view reason);

  /// Null once the player has left. What it points at stays in memory until the next step begins.
  OnlinePlayer* find_state(ObjectId player) const;
  OnlinePlayer* find_state(std::string_view name) const;
  /// The online players in the order they joined: those whose bodies may lie within the range of the source, with
  /// some further off, or all of them where that is cheaper than searching the map around.
  void candidates_near(Vec3 source, double range, std::vector<const OnlinePlayer*>& found) const;
  /// Enters the owner of a new body as online.
  OnlinePlayer& add(std::string_view name, ObjectHandle body);
  /// Takes the player and the body out of the game, without any handler or save.
  void remove(OnlinePlayer& player);

 private:
  /// Asks for the memory of the players that come a few places after this one in the order of joining.
  void prefetch_player(std::size_t index) const;
  /// Asks for the lists of the player two places on and for the craft grid of the next, which serving it compares.
  void prefetch_craft_grid(std::size_t index) const;
  /// Asks for the nodes from the ground to the eyes of the players a few places on, which their footing and their
  /// hazards read.
  void prefetch_footing(std::size_t index);

  Platform& platform_;
  /// These two run in parallel.
  std::vector<std::unique_ptr<OnlinePlayer>> online_;
  std::vector<PlayerHandle> handles_;
  std::vector<OnlinePlayer*> by_object_slot_;
  /// The block at each player's feet as last found, by the index in `online_`: only hints for asking ahead.
  std::vector<LoadedBlocks::Remembered> feet_blocks_;
  /// Keyed by the names in `names_`, which stay where they are.
  std::unordered_map<std::string_view, OnlinePlayer*> by_name_;
  /// Their code may still be running.
  std::vector<std::unique_ptr<OnlinePlayer>> departed_;
  /// Of everyone who has joined in this run.
  NameSet names_;
  /// Departed players count until they are freed, which makes their forms no more than needless checks.
  ViewedNodeForms viewed_node_forms_;
  std::uint64_t arrivals_ = 0;
};

}  // namespace terravox
