#include "mods/load_order.hpp"

#include "mods/world/default/default_mod.hpp"
#include "mods/world/dye/dye.hpp"

namespace terravox {

void load_all_mods(ModLoader& mods) {
  mods.load<DefaultMod>("default");
  mods.load<Dye>("dye");
}

}  // namespace terravox
