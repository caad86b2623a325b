/*
 * Puts the fire features together in its constructor: flames, flint and steel and the coal block
 * in every game, the crackle and the spread depending on settings.
 */
#include "mods/nature/fire/fire.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/nature/fire/coal_flame.hpp"
#include "mods/nature/fire/fire_spread.hpp"
#include "mods/nature/fire/flames.hpp"
#include "mods/nature/fire/flint_and_steel.hpp"
#include "mods/protocols/ignition.hpp"
#include "platform/server/settings.hpp"

namespace terravox {

Fire::Fire(Game& game, const ToolRanks* ranks)
    : flammable_(game.items.make_matcher({"group:flammable"})), air_(game.items.make_matcher({"air"})) {
  // The flame timers, and below them the spread actions, keep references to the matcher members.
  // This object must therefore stay at its address for as long as those handlers can run.
  define_flames(game, flammable_);
  define_flint_and_steel(game, game.tongulib.translator_for("fire"), ranks);
  amend_coal_block(game);
  // A missing setting counts as on.
  if (game.settings.setting_flag("flame_sound").value_or(true)) flame_sound_.emplace(game);
  if (game.settings.single_player_game()) define_fire_spread(game, flammable_, air_);
}

}  // namespace terravox
