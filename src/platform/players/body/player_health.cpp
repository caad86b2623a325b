/*
 * Applies health changes, and takes players through death and respawn. `apply_health_change` asks
 * the hooks, clamps and stores the result, announces it, and calls `die` if the player is left
 * dead. `respawn` heals through that same function, so the health hooks have their say in a
 * revival too. Handlers may change the player at each of these calls, which is why health and
 * death are read again after them.
 */
#include "platform/players/body/player_health.hpp"

#include <algorithm>

#include "platform/game_hooks.hpp"
#include "platform/map/blocks/block_loader.hpp"
#include "platform/mapgen/map_generator.hpp"
#include "platform/objects/objects.hpp"
#include "platform/players/online_player.hpp"
#include "platform/players/player_forms.hpp"
#include "platform/server/log.hpp"
#include "platform/server/settings.hpp"
#include "support/geometry/position_text.hpp"

namespace terravox {
namespace {

void die(OnlinePlayer& player) {
  player.dig.reset();
  player.platform.log.action("{} dies at {}", player.name, format_position(player.handle.obj_position(), 1));
  player.platform.hooks.on_death(player.handle);
  // Asked again because the death handlers may have revived the player.
  if (player.is_dead() && player.client.hooks) player.client.hooks->on_death();
}

}  // namespace

bool damage_is_enabled(const Platform& platform) {
  return platform.settings.setting_flag("enable_damage").value_or(true);
}

void apply_health_change(OnlinePlayer& player, int change, const HealthChangeReason& reason) {
  Platform& platform = player.platform;
  // Healing still passes for the dead, which `respawn` relies on.
  if (change == 0 || (change < 0 && (player.is_dead() || !damage_is_enabled(platform)))) return;

  const int allowed_change = platform.hooks.on_health_change(player.handle, change, reason);

  // Read only now, since the handlers may have changed it themselves.
  const int before = player.handle.obj_health();
  const int max_health = std::max(player.handle.obj_properties().ent_max_health, 1);
  // With health 5 of 20, a change of -8 is cut to -5 and one of +30 to +15. A maximum of at least
  // 1 keeps the lower bound below the upper.
  const int after = before + std::clamp(allowed_change, -before, max_health - before);
  if (after == before) return;

  platform.objects.store_health(player.handle, after);
  platform.hooks.on_player_event(player.handle, PlayerEvent::health_changed);
  if (after == 0 && player.is_dead()) die(player);
}

Outcome respawn(OnlinePlayer& player) {
  if (!player.is_dead()) return Outcome::refused("you are not dead");

  Platform& platform = player.platform;
  const PlayerHandle handle = player.handle;
  // Asks for the full maximum and leaves the clamp to trim it.
  apply_health_change(player, handle.obj_properties().ent_max_health, {HealthChangeKind::respawn});
  if (player.is_dead()) return Outcome::refused("the game keeps you dead");

  if (player.screen.form && player.screen.form->origin == FormOrigin::local) dismiss_form(player);
  player.hazard_timers = {};
  handle.player_set_air(full_breath);
  handle.obj_set_velocity({});
  // True means that the game has placed the player itself.
  if (!platform.hooks.on_respawn(handle)) {
    handle.obj_detach();
    handle.obj_place_at(platform.mapgen.find_spawn_position());
  }
  // Reads the position afresh, so it serves either way of placing.
  platform.blocks.activate_around(handle.obj_position());
  platform.log.action("{} respawns at {}", player.name, format_position(handle.obj_position(), 1));
  return Outcome::done();
}

}  // namespace terravox
