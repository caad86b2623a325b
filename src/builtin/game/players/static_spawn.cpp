/*
 * Registers one closure for new and respawning players, which looks the setting up at each call.
 * It gives true when it has moved the player, and otherwise leaves them where they were.
 */
#include "builtin/game/players/static_spawn.hpp"

#include "builtin/game/handlers.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

bool place_at_static_spawn(const Settings& settings, PlayerHandle player) {
  const std::optional<Vec3> spawn = settings.setting_position(static_spawn_setting);
  if (spawn) player.obj_place_at(*spawn);
  return spawn.has_value();
}

}  // namespace

void define_static_spawn(Game& game) {
  const auto place = [&game](PlayerHandle player) { return place_at_static_spawn(game.settings, player); };
  game.handlers.add_new_player_handler(place);
  game.handlers.add_player_respawn_handler(place);
}

}  // namespace terravox
