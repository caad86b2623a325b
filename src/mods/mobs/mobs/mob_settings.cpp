/*
 * Turns the world's settings into the fixed values that the mob framework works with. A setting
 * that is absent gets its default here, while path finding, the active limit, the lifetime and the
 * spawn interval depend on whether the game is single player.
 */
#include "mods/mobs/mobs/mob_settings.hpp"

#include "platform/server/settings.hpp"
#include "support/text/numbers.hpp"

namespace terravox {
namespace {

constexpr int multiplayer_active_limit = 1000;
constexpr double single_player_lifetime = 900;
constexpr double multiplayer_lifetime = 300;
constexpr double single_player_spawn_interval = 20;
constexpr double multiplayer_spawn_interval = 60;

}  // namespace

// `single_player` is declared first in the struct, so it is already set when the later
// initialisers branch on it. In multiplayer `mob_active_limit` is not read at all: the limit is
// 1000 whatever the setting says.
MobSettings::MobSettings(const Settings& settings)
    : single_player(settings.single_player_game()),
      creative_mode(settings.setting_flag("creative_mode").value_or(false)),
      enable_damage(settings.setting_flag("enable_damage").value_or(false)),
      enable_pathfinding(single_player),
      mobs_spawn(settings.setting_flag("mobs_spawn").value_or(true)),
      mobs_spawn_protected(settings.setting_flag("mobs_spawn_protected").value_or(true)),
      show_health(settings.setting_flag("mob_show_health").value_or(true)),
      difficulty(settings.setting_number("mob_difficulty").value_or(1)),
      max_objects_per_block(
          settings.setting_number("max_objects_per_block").value_or(std::numeric_limits<double>::infinity())),
      active_limit(single_player ? truncate_to_int(settings.setting_number("mob_active_limit").value_or(0))
                                 : multiplayer_active_limit),
      lifetime(single_player ? single_player_lifetime : multiplayer_lifetime),
      spawn_interval(single_player ? single_player_spawn_interval : multiplayer_spawn_interval) {}

}  // namespace terravox
