#include "mods/load_order.hpp"

#include "mods/player/cliqua/cliqua.hpp"
#include "mods/player/creative/creative.hpp"
#include "mods/player/pagedeck/pagedeck.hpp"
#include "mods/player/pep/pep.hpp"
#include "mods/player/playereffects/playereffects.hpp"
#include "mods/world/default/default_mod.hpp"
#include "mods/world/dye/dye.hpp"

namespace terravox {

void load_all_mods(ModLoader& mods) {
  auto& base = mods.load<DefaultMod>("default");
  mods.load<Dye>("dye");

  Cliqua* const cliqua = load_cliqua_if_enabled(mods);
  mods.load<PageDeck>("pagedeck", base, cliqua);
  mods.load<Creative>("creative");
  auto& effects = mods.load<PlayerEffects>("playereffects");
  mods.load<Pep>("pep", effects);
}

}  // namespace terravox
