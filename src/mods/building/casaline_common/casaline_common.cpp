/*
 * Sets up what the decoration package shares and hands node registrations on, together with the
 * game it keeps.
 */
#include "mods/building/casaline_common/casaline_common.hpp"

#include "builtin/game/items/item_registry.hpp"
#include "builtin/tongulib/tongulib.hpp"
#include "mods/world/default/default_mod.hpp"
#include "platform/server/log.hpp"
#include "platform/server/settings.hpp"

namespace terravox {

// The game and the base mod's form markup are held by reference, so both must outlive this object.
CasalineCommon::CasalineCommon(Game& game, const DefaultMod& base)
    : S(game.tongulib.translator_for("casaline_common")),
      modpath(game.mods.mod_folder("casaline_common")),
      game_(game),
      gui_(base.gui) {
  // Cells of the old two-cell objects load as empty space.
  game.items.define_alias("casaline:expansion_placeholder", "air");
  // An unset flag counts as off.
  if (game.settings.setting_flag("log_mod").value_or(false)) game.log.action("[Casaline API] Loaded!");
}

void CasalineCommon::register_node(std::string_view name, DecorNodeDef definition) const {
  register_decor_node(game_, name, std::move(definition));
}

}  // namespace terravox
