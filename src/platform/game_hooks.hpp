#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/forms/form_fields.hpp"
#include "platform/items/inventories/inventory_handle.hpp"
#include "platform/objects/punch.hpp"
#include "platform/players/player_handle.hpp"
#include "support/geometry/node_area.hpp"
#include "support/records/value.hpp"

namespace terravox {

class Client;
class ClientHooks;

/// The platform's one way of calling upward, beside the handler slots of definitions. The core layer implements it.
class GameHooks {
 public:
  virtual ~GameHooks() = default;

  virtual void on_step(double seconds) = 0;
  /// Before each commit of the world, for state that must be on disk with it.
  virtual void on_checkpoint() = 0;
  /// Players are still online, and they and the map are saved afterwards.
  virtual void on_shutdown() = 0;
  /// Once the last commit of a shutdown is on disk, for files kept beside the world that must never be newer than
  /// it. What these put into the world's store is committed after them.
  virtual void on_shutdown_saved() = 0;

  virtual void on_map_generated(const NodeArea& chunk) = 0;
  /// Before a node's metadata is exported, or a node that has metadata is removed.
  virtual void on_metadata_wanted(NodePos pos) = 0;

  /// The password hash, or nothing when the name has no account.
  virtual std::optional<std::string> account_hash(std::string_view name) = 0;
  virtual void create_account(std::string_view name, std::string_view password_hash) = 0;
  virtual bool has_privilege(std::string_view name, std::string_view privilege) = 0;
  /// A text refuses the join.
  virtual std::optional<std::string> on_pre_join(std::string_view name) = 0;

  /// The script environment that runs inside a client that is joining.
  virtual std::unique_ptr<ClientHooks> make_client_hooks(Client& client) = 0;
  virtual void on_new_player(PlayerHandle player) = 0;
  virtual void on_join(PlayerHandle player) = 0;
  virtual void on_leave(PlayerHandle player) = 0;
  virtual void on_death(PlayerHandle player) = 0;
  /// True when the game has placed the player itself.
  virtual bool on_respawn(PlayerHandle player) = 0;
  /// Before health changes; gives the change to apply.
  virtual int on_health_change(PlayerHandle player, int change, const HealthChangeReason& reason) = 0;
  virtual void on_player_event(PlayerHandle player, PlayerEvent event) = 0;
  /// True keeps the platform from dealing the damage.
  virtual bool on_player_punch(PlayerHandle player, const Punch& punch) = 0;
  /// A client asked for something that an honest one cannot, such as finishing a dig early.
  virtual void on_cheat(PlayerHandle player, std::string_view kind) = 0;
  /// Stands in for the dig handler of a node that has no definition.
  virtual void dig_unregistered_node(NodePos pos, PlayerHandle digger) = 0;

  /// True when the line was handled and is not to be shown as chat.
  virtual bool on_chat_message(std::string_view name, std::string_view message) = 0;
  virtual void on_form_input(PlayerHandle player, std::string_view form_name, const FormFields& fields) = 0;
  virtual void on_client_message(PlayerHandle player, std::string_view channel, const Value& message) = 0;

  /// The grid has been used up already; gives the pile that the player gets.
  virtual ItemPile on_craft(ItemPile result, PlayerHandle player, std::span<const ItemPile> old_grid,
                            InventoryHandle inventory) = 0;
  virtual ItemPile on_craft_preview(ItemPile result, PlayerHandle player, std::span<const ItemPile> grid,
                                    InventoryHandle inventory) = 0;
  virtual bool creative_for(std::string_view name) = 0;
  virtual ObjectHandle make_item_entity(Vec3 position, const ItemPile& pile) = 0;
};

}  // namespace terravox
