/*
 * Hardens lava next to water. The hardening itself is stored as a replaceable function on the mod
 * object, and a periodic action finds the lava and calls that function.
 */
#include "mods/world/default/liquids/lava_cooling.hpp"

#include "builtin/game/registration.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/map/actions/node_actions.hpp"
#include "platform/map/map.hpp"
#include "platform/players/effects.hpp"
#include "platform/server/settings.hpp"

namespace terravox {
namespace {

void cool_lava(Game& game, NodePos pos, Node lava) {
  // Anything but a source, so flowing lava, turns to stone.
  game.map.write_node(pos, lava.is("default:lava_source") ? "default:obsidian" : "default:stone");
  game.effects.play_sound({"default_cool_lava"},
                          {.at_position = pos.center(), .sound_gain = 0.25, .hear_distance = 16});
}

}  // namespace

void define_lava_cooling(Game& game, DefaultMod& base) {
  // Set before the setting is read, so the function exists even when the periodic action does not.
  // It holds `game` by reference, which must outlive it.
  base.cool_lava = [&game](NodePos pos, Node lava) { cool_lava(game, pos, lava); };

  // An unset flag counts as on.
  if (!game.settings.setting_flag("enable_lavacooling").value_or(true)) return;
  // Every 3 seconds a matching node has a one in two chance, so it hardens after about 6 seconds
  // on average. The action looks up `base.cool_lava` at each run, so a function put there later
  // takes effect.
  define_periodic_node_action(
      game, {.action_label = "Lava cooling",
             .match_nodes = {"default:lava_source", "default:lava_flowing"},
             .required_neighbors = {"group:cools_lava", "group:water"},
             .run_interval = 3,
             .run_chance = 2,
             .catch_up_missed = false,
             .counts_objects = false,
             .periodic_action_fn = [&base](Game&, const ActionSite& site) { base.cool_lava(site.pos, site.node); }});
}

}  // namespace terravox
