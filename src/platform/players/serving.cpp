/*
 * Runs work on a player's behalf under a depth count, and puts off their leaving until the
 * outermost piece of work has ended. The outermost `serve` runs the work, then takes in what the
 * client has queued, brings the craft preview up to date, and last logs the player out if a reason
 * to leave was set meanwhile.
 */
#include "platform/players/serving.hpp"

#include <utility>

#include "platform/game_hooks.hpp"
#include "platform/items/inventories/inventory_moves.hpp"
#include "platform/players/accounts/login.hpp"
#include "platform/players/online_player.hpp"
#include "platform/players/player_chat.hpp"

namespace terravox {
namespace {

// Lowers the count even when the work throws. It touches the player after `log_out` has returned,
// so the player must stay in memory until then.
class ServingScope {
 public:
  explicit ServingScope(OnlinePlayer& player) : player_(player) { ++player_.serving_depth; }
  ~ServingScope() { --player_.serving_depth; }
  ServingScope(const ServingScope&) = delete;
  ServingScope& operator=(const ServingScope&) = delete;

 private:
  OnlinePlayer& player_;
};

void receive_from_client(OnlinePlayer& player) {
  // The queue is emptied before the loop, so lines queued while a handler runs wait for the next
  // serving.
  for (const std::string& line : std::exchange(player.client.chat_to_server, {})) receive_chat_line(player, line);
  for (const ChannelMessage& message : std::exchange(player.client.messages_to_server, {})) {
    player.platform.hooks.on_client_message(player.handle, message.channel, message.value);
  }
}

/// Mods write to the grid as to any list, so a change can only be noticed by looking.
void follow_craft_grid(OnlinePlayer& player) {
  const InventoryList* grid = player.inventory.find(player_craft_list);
  if (!grid || grid->slots == player.previewed_grid) return;

  player.previewed_grid = grid->slots;
  refresh_craft_preview(player.platform, player.handle);
}

}  // namespace

void serve(OnlinePlayer& player, FunctionRef<void()> work) {
  // A nested call leaves the rest to the outermost one.
  if (player.serving_depth > 0) return work();

  const ServingScope scope(player);
  work();
  receive_from_client(player);
  follow_craft_grid(player);
  if (player.leave_reason) log_out(player);
}

void ask_to_leave(OnlinePlayer& player, std::string_view reason) {
  // The first reason given is kept.
  if (!player.leave_reason) player.leave_reason = reason;
  if (player.serving_depth > 0) return;

  const ServingScope scope(player);
  log_out(player);
}

}  // namespace terravox
