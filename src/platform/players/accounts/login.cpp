#include "platform/players/accounts/login.hpp"

#include "platform/game_hooks.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/accounts/bans.hpp"
#include "platform/players/accounts/password_hash.hpp"
#include "platform/players/accounts/player_record.hpp"
#include "platform/players/chat.hpp"
#include "platform/players/online_player.hpp"
#include "platform/players/player_forms.hpp"
#include "platform/players/players.hpp"
#include "platform/server/server.hpp"
#include "platform/server/settings.hpp"
#include "platform/storage/world_store.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

constexpr Box body_box{-0.3, 0, -0.3, 0.3, 1.75, 0.3};
constexpr int main_slot_count = 36;
constexpr int craft_slot_count = 9;

ObjectProperties body_properties() {
  return {
      .ent_max_health = full_health,
      .ent_collides_with_nodes = true,
      .ent_collides_with_objects = false,
      .ent_collision_box = body_box,
      .ent_selection_box = body_box,
      .ent_step_height = 0.6,
      .ent_saved_with_map = false,
      .ent_visual_kind = VisualKind::upright_billboard,
      .ent_step_sounds = true,
  };
}

PlayerRecord new_player_record(Platform& platform) {
  PlayerRecord record{.position = platform.mapgen.find_spawn_position()};
  record.inventory.set_list_size(player_main_list, main_slot_count);
  record.inventory.set_list_size(player_craft_list, craft_slot_count);
  record.inventory.set_list_size("craftpreview", 1);
  record.inventory.set_list_size(player_hand_list, 1);
  return record;
}

Outcome check_admission(Platform& platform, std::string_view name) {
  if (!is_valid_player_name(name)) return Outcome::refused("a name is 1 to 20 letters, digits, \"-\" and \"_\"");
  if (platform.players.find_online_player(name)) return Outcome::refused("that player is already online");
  if (platform.settings.single_player_game() && !platform.players.online_player_view().empty()) {
    return Outcome::refused("this is a single-player game");
  }
  if (platform.bans.is_banned(name)) return Outcome::refused("you are banned");
  return {.refusal = platform.hooks.on_pre_join(name)};
}

void tell_others(const OnlinePlayer& player, std::string_view line) {
  for (const PlayerHandle& other : player.platform.players.online_player_view()) {
    if (other != player.handle) player.platform.chat.send_chat_to(other.player_login_name(), line);
  }
}

}  // namespace

Outcome authenticate(Platform& platform, std::string_view name, std::string_view password) {
  if (Outcome admission = check_admission(platform, name); !admission) return admission;

  const std::optional<std::string> hash = platform.hooks.account_hash(name);
  if (!hash) {
    platform.hooks.create_account(name, password_hash_for(name, password));
  } else if (!password_matches(*hash, name, password)) {
    platform.log.action("Someone tries to join as {} with a wrong password", name);
    return Outcome::refused("wrong password");
  }
  return Outcome::done();
}

OnlinePlayer& embody(Platform& platform, std::string_view name) {
  std::optional<std::string> stored;
  std::optional<PlayerRecord> decoded =
      platform.store.read_decoded(RecordKind::player, name, [&](std::string_view bytes) {
        stored = bytes;
        return decode_player_record(platform.item_table, bytes);
      });
  PlayerRecord record = decoded ? std::move(*decoded) : new_player_record(platform);

  const ObjectHandle body = platform.objects.add_player_body(record.position, body_properties());
  body.obj_set_armor_ratings({{"fleshy", 100}});
  platform.objects.store_health(body, record.health);

  OnlinePlayer& player = platform.players.add(name, body);
  player.handle.player_set_look_yaw(record.yaw);
  player.pitch = record.pitch;
  player.breath = record.breath;
  player.wield_slot = record.wield_slot;
  player.inventory = std::move(record.inventory);
  player.attributes = std::move(record.attributes);
  player.stored_record = std::move(stored);
  player.screen.inventory_markup = plain_inventory_markup();
  return player;
}

void welcome(OnlinePlayer& player, Client& client) {
  Platform& platform = player.platform;
  const bool is_new = !player.stored_record;
  const bool was_saved_dead = player.is_dead();
  const Vec3 arrival = player.handle.obj_position();

  player.client.hooks = platform.hooks.make_client_hooks(client);
  platform.blocks.activate_around(arrival);
  platform.log.action("{} joins the game at {}", player.name, format_position(arrival, 1));
  tell_others(player, fmt::format("*** {} joined the game.", player.name));

  if (is_new) platform.hooks.on_new_player(player.handle);
  platform.hooks.on_join(player.handle);
  if (player.handle.obj_position() != arrival) platform.blocks.activate_around(player.handle.obj_position());
  if (was_saved_dead && player.is_dead()) player.client.hooks->on_death();
}

void log_out(OnlinePlayer& player) {
  Platform& platform = player.platform;
  // A failing handler must not cost the player what they carry.
  platform.server.run_guarded([&] { platform.hooks.on_leave(player.handle); });
  save_player(player);

  platform.log.action("{} leaves the game", player.name);
  tell_others(player, fmt::format("*** {} left the game.", player.name));
  player.client.send(Disconnected{player.leave_reason.value_or("")});
  platform.players.remove(player);
}

}  // namespace terravox
