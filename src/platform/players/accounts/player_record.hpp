#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/items/inventories/inventory.hpp"
#include "platform/players/player_handle.hpp"

namespace terravox {

/// What is kept of a player between logins.
struct PlayerRecord {
  Vec3 position;
  double yaw = 0;
  double pitch = 0;
  int health = full_health;
  int breath = full_breath;
  int wield_slot = 0;
  Inventory inventory;
  Metadata attributes;
};

/// Nothing for a name that has never played.
std::optional<std::string> read_stored_player(Platform& platform, std::string_view name);

/// Throws `StorageError` for a record that is damaged or of a later format. Every field is checked, so that what a
/// damaged record holds never reaches the game.
PlayerRecord decode_player_record(ItemTable& items, std::string_view bytes);

/// Writes the player's record to the store, unless it is there already.
void save_player(OnlinePlayer& player);

}  // namespace terravox
